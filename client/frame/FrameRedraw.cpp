/*
 * Keeps one list of waiting redraws, keyed by name, and one timer that drains it. Marking a listed
 * name replaces its callback but keeps its place in the order.
 */
#include "client/frame/FrameRedraw.h"

#include <utility>
#include <vector>

#include "client/frame/Timer.h"

namespace client {
namespace {

struct Marked {
    std::string name;
    std::function<void()> redraw;
};
std::vector<Marked> g_marked;
int g_timer = 0;

// The one-call timer that runs the redraws, made again when the facility was reset under it.
void ensureTimer() {
    if (g_timer != 0 && Timer_GetAllInfo().count(g_timer)) return;
    g_timer = Timer_Create([] { runMarkedRedraws(); }, std::nullopt, 0, std::string("界面刷新"));
}

}  // namespace

void markScreenChanged(const std::string& name, std::function<void()> redraw) {
    for (Marked& m : g_marked) {
        if (m.name == name) {
            m.redraw = std::move(redraw);
            ensureTimer();
            return;
        }
    }
    g_marked.push_back({name, std::move(redraw)});
    ensureTimer();
}

bool isScreenMarkedChanged(const std::string& name) {
    for (const Marked& m : g_marked) {
        if (m.name == name) return true;
    }
    return false;
}

void runMarkedRedraws() {
    Timer_Delete(g_timer);
    g_timer = 0;
    // The list is moved out and the timer id zeroed before any callback runs. A redraw that marks
    // a screen then fills a new list and creates a new timer, without disturbing this loop.
    std::vector<Marked> due = std::move(g_marked);
    g_marked.clear();
    for (Marked& m : due) {
        if (m.redraw) m.redraw();
    }
}

void resetMarkedRedraws() {
    g_marked.clear();
    g_timer = 0;
}

}  // namespace client
