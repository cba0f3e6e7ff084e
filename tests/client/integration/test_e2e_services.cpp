// Local services on ports of the system's choice: the peer takes free ports and names them in
// its ready line, and the client is pointed at them with --services, as ./run does, so that a
// run needs neither of the shipped ports (8080, 8001) and two checkouts can run side by side.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "client/app/Options.h"
#include "client/login/LocalServices.h"
#include "e2e_fixture.h"

extern char** environ;

using e2e::cmd;

namespace {

// The --services value for a peer's ready line, as ./run makes it: "http=H:P,login=H:P".
std::string servicesOf(const std::string& readyLine) {
    std::string http, login;
    std::istringstream words(readyLine);
    for (std::string word; words >> word;) {
        if (word.rfind("http=", 0) == 0) http = word;
        if (word.rfind("login=", 0) == 0) login = word;
    }
    return http + "," + login;
}

bool requested(const peer::Peer& peer, const std::string& path) {
    for (const auto& e : peer.events()) {
        if (e.kind == peer::Event::Kind::Http && e.path == path) return true;
    }
    return false;
}

class LocalServicesTest : public e2e::ClientPeerTest {};

// In this process: the option, read and applied as the program does, takes the shipped
// developer table's entry 7 (127.0.0.1:8001) and every HTTP host to the peer's free ports.
TEST_F(LocalServicesTest, TheOptionLeadsTheLoginRoadToAPeerOnFreePorts) {
    startPeer("demo.json");
    client::Options options;
    const auto error =
        client::parseOptions({"--services", servicesOf(peer_->readyLine())}, options);
    ASSERT_FALSE(error) << *error;
    client::useLocalServices(options.services);
    startClient(engine::TargetPlatform::Windows, nullptr, Pointing::Already);
    ASSERT_TRUE(until(noticeArrived)) << "the notice did not come from the peer";
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(2, 9)));
    const auto reached = connections();
    ASSERT_FALSE(reached.empty());
    EXPECT_EQ(reached[0], "login@127.0.0.1:" + std::to_string(at().login.port));
}

// A client program, started as a child process, headless.
class ClientProgram {
public:
    ClientProgram(const std::filesystem::path& dir, const std::vector<std::string>& options)
        : out_(dir / "client.out") {
        std::filesystem::create_directories(dir);
        std::vector<std::string> args = {GAME_CLIENT,  "--headless",
                                         "--res",      std::string(CLIENT_SOURCE_DIR) + "/res",
                                         "--data-dir", (dir / "data").string()};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        started_ = posix_spawn(&pid_, GAME_CLIENT, &files, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&files);
    }
    ~ClientProgram() { stop(); }
    ClientProgram(const ClientProgram&) = delete;
    ClientProgram& operator=(const ClientProgram&) = delete;

    bool started() const { return started_; }
    bool running() {
        if (!started_ || exited_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) exited_ = true;
        return !exited_;
    }
    void stop() {
        if (!running()) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
    }
    // What it printed, for a failure's message.
    std::string output() const {
        std::ifstream in(out_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path out_;
    pid_t pid_ = 0;
    bool started_ = false;
    bool exited_ = false;
};

// Two peers on free ports, two client programs, each handed its own peer's ports. One client
// plays the desktop, the other an iPhone, so their requests differ: each peer sees only its own
// client's, through every local HTTP host (the resource host's version files, the service
// host's notice, the iOS service host's review state).
TEST(LocalServicesProgramTest, TwoPeersOnFreePortsServeTwoClientProgramsSideBySide) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("e2e-services-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto startPeer = [] {
        peer::PeerOptions options;
        options.scenarioPath = std::string(PEER_SCENARIO_DIR) + "/demo.json";
        options.exitAfterSeconds = 120;
        auto p = std::make_unique<peer::Peer>(options);
        std::string error;
        EXPECT_TRUE(p->start(error)) << error;
        return p;
    };
    auto desktopPeer = startPeer();
    auto phonePeer = startPeer();
    ASSERT_TRUE(desktopPeer->running() && phonePeer->running());
    ASSERT_NE(desktopPeer->endpoints().http.port, phonePeer->endpoints().http.port);

    // Frames are the programs' own limit; the test ends them once the peers have seen them.
    ClientProgram desktop(dir / "desktop",
                          {"--frames", "3600", "--services", servicesOf(desktopPeer->readyLine())});
    ClientProgram phone(dir / "phone", {"--platform", "iphone", "--frames", "3600", "--services",
                                        servicesOf(phonePeer->readyLine())});
    ASSERT_TRUE(desktop.started() && phone.started());

    const std::string desktopVersion = "/lyj_Phone/Update_Pack/update/version.ini";
    const std::string desktopNotice = "/notice/notice_UC.php";
    const std::string phoneReview = "/apple_apiln/chenkstate.php";
    const std::string phoneVersion = "/lyj_Phone/Update_Pack/update_ios/version_ios_lyl.ini";
    auto seen = [&] {
        return requested(*desktopPeer, desktopNotice) && requested(*phonePeer, phoneVersion);
    };
    // Real time: the programs run on their own clocks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!seen() && desktop.running() && phone.running() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(seen()) << "desktop client:\n"
                        << desktop.output() << "\nphone client:\n"
                        << phone.output();
    desktop.stop();
    phone.stop();

    EXPECT_TRUE(requested(*desktopPeer, desktopVersion));
    EXPECT_TRUE(requested(*desktopPeer, desktopNotice));
    EXPECT_FALSE(requested(*desktopPeer, phoneReview));
    EXPECT_FALSE(requested(*desktopPeer, phoneVersion));
    EXPECT_TRUE(requested(*phonePeer, phoneReview));
    EXPECT_TRUE(requested(*phonePeer, phoneVersion));
    EXPECT_FALSE(requested(*phonePeer, desktopVersion));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The program driven from its command line alone, headless, as ./run drives it under Xvfb:
// taps close the notice and focus the account box, the account is typed, a tap on 登 入 logs
// in, and the client enters the peer's world, every image on its way drawn by the build.
TEST(LocalServicesProgramTest, ScriptedTapsAndTypingLogTheProgramIntoTheWorld) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("e2e-typing-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    peer::PeerOptions options;
    options.scenarioPath = std::string(PEER_SCENARIO_DIR) + "/run-demo.json";
    options.exitAfterSeconds = 120;
    peer::Peer peer(options);
    std::string error;
    ASSERT_TRUE(peer.start(error)) << error;
    // Each tap waits for the widget it needs, however fast the machine draws the screens: the
    // notice's close button, the account box (then the account typed into it), and
    // the login button.
    std::vector<std::string> args = {"--frames", "7200", "--log-level", "debug",
                                     "--services", servicesOf(peer.readyLine()),
                                     "--tap", "@" + std::to_string(client::kNoticeCloseTag) + "+30",
                                     "--tap", "@" + std::to_string(client::kLoginAccountBoxTag) + "+10",
                                     "--type", "demo01",
                                     "--tap", "@" + std::to_string(client::kLoginButtonTag) + "+30"};
    ClientProgram program(dir, args);
    ASSERT_TRUE(program.started());
    auto entered = [&] { return !peer.messages(cmd(2, 9)).empty(); };
    // Real time: the program runs on its own clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!entered() && program.running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(entered()) << program.output();
    program.stop();
    EXPECT_NE(program.output().find("the role entered map 1001 at (14, 11)"), std::string::npos)
        << "inside its map";
    // Every image of the road there is drawn: no line names one the program could not load.
    EXPECT_EQ(program.output().find("cannot load the image"), std::string::npos)
        << program.output();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
