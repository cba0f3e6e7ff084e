#include "client/effects/Weather.h"

namespace client {

bool Able_Weather_Eff = true;

namespace {

struct WeatherState {
    std::string types = "none";
    int bourden = 0;
    std::optional<std::string> surface;
};

WeatherState& weather() {
    static WeatherState w;
    return w;
}

}  // namespace

std::optional<Weather_Cfg_Entry> Weather_Cfg_Map(int) { return std::nullopt; }

void Weather_Setting(const std::string& types, int bourden) {
    weather().types = types;
    weather().bourden = bourden;
}

void Map_Particle_Setting(std::optional<std::string> surface) {
    weather().surface = std::move(surface);
}

const std::string& Weather_Current() { return weather().types; }
std::optional<std::string> Map_Particle_Current() { return weather().surface; }

void startTimerEasterEgg() {}

void BaseScene_Render(engine::Vec2) {}

void resetWeather() {
    weather() = WeatherState{};
    Able_Weather_Eff = true;
}

}  // namespace client
