// Random play, and the check that it has not led into a dead end.
#include <algorithm>
#include <array>
#include <random>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Screen/Golbal.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/Vesk.h"
#include "Interface/StreetLayer.h"
#include "Platform/Device/Random.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/InputRouter.h"
#include "Platform/Scene/TextField.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace drive {
namespace {

using platform::KeyCode;

class Monkey {
public:
    explicit Monkey(Driver& driver) : m_driver(driver), m_source(driver.options().seed) {}

    void play(std::int64_t inputs) {
        for (; inputs > 0; --inputs) {
            // After "quit" the game is over for a player; the monkey plays on.
            Input::Running = true;
            act(roll(1000));
        }
    }

    /// Puts the hero in front of somebody or something on this map, where random steps would rarely take him.
    void wander() {
        KTLR::Map& map = *Vesk::sMap;
        for (int tries = 0; tries < 50; ++tries) {
            map.SetPlayerLocation(roll(KTLR::Map::kMaxPlayerX), Posture::kFacingIn);
            map.DrawMap(roll(map.maxScroll() + 1));
            const int code = map.eventAt(map.get_event_index());
            if (EventCode::npcOf(code) >= 0 || EventCode::isEvent(code)) break;
        }
    }

    /// Presses keys and waits until the map has the keys again.
    void recover() {
        constexpr int kMostTries = 5000;
        constexpr std::array kKeys{KeyCode::Escape, KeyCode::Escape, KeyCode::Escape, KeyCode::Enter, KeyCode::Enter,
                                   KeyCode::Up,     KeyCode::Down,   KeyCode::Left,   KeyCode::Right, KeyCode::F};
        for (int tries = 0; !isOnTheMap(); ++tries) {
            if (tries == kMostTries) throw Failure("no key leads back to the map");
            Input::Running = true;
            press(kKeys[roll(kKeys.size())]);
            m_driver.wait(0.6);
        }
    }

private:
    int roll(std::size_t limit) { return static_cast<int>(m_source() % limit); }

    static platform::InputRouter& input() { return platform::Director::instance().input(); }

    static void press(KeyCode key) {
        input().keyPressed(key);
        input().keyReleased(key);
    }

    static bool isCovered() {
        const auto isLayer = [](const platform::Node::Ptr& node) { return node->isTouchEnabled(); };
        return GameCenter::rootScene->children().size() > 1 || std::ranges::any_of(streetLayer().children(), isLayer);
    }

    bool isOnTheMap() {
        const auto looksSo = [] {
            return LREventListener::isTopEvnetResponder() && LREventListener::isEnabled() && !Battle::sBattle &&
                   Golbal::curTips == 0 && !isCovered();
        };
        if (!looksSo()) return false;
        // Ends any walking, and lets a scene that only paused go on.
        press(KeyCode::Left);
        m_driver.wait(3);
        return looksSo();
    }

    void hold(double seconds) {
        const platform::Vec2 key =
            streetLayer().buttonCentre(roll(3) == 0 ? PadKey::kConfirm : 1 + roll(PadKey::kCount - 1));
        m_driver.press(key);
        m_driver.wait(seconds);
        m_driver.release(key);
    }

    void act(int permille) {
        const platform::Size scene = platform::Director::instance().winSize();
        if (permille < 40 && isCovered()) {
            press(KeyCode::Escape);
        } else if (permille < 100 && input().focusedField()) {
            input().focusedField()->insertText(std::array{"唐", "a1", "%s", ";:", "雁岭奇谈", "@x.y"}[roll(6)]);
        } else if (permille < 300 && LREventListener::isTopEvnetResponder() && isOnTheMap()) {
            wander();
            press(KeyCode::Enter);
        } else if (permille < 30) {
            // Left to chance, it would spend its life in the main menu's depths.
            for (int level = 0; level < 4 && !LREventListener::isTopEvnetResponder(); ++level) press(KeyCode::Escape);
        } else if (permille < 820 && (!isCovered() || roll(2) != 0)) {
            hold(0);
            m_driver.wait(roll(4) * 0.1);
        } else if (permille < 920) {
            m_driver.touch({scene.width * roll(100) / 100, scene.height * roll(100) / 100});
        } else if (permille < 980) {
            hold(roll(20) * 0.1);
        } else if (permille < 998) {
            m_driver.wait(roll(10));
        } else {
            m_driver.away(roll(600));
        }
    }

    Driver& m_driver;
    /// Its own source, so that it leaves the game's rolls alone.
    std::mt19937 m_source;
};

}  // namespace

void addMonkeyCommands(Driver& driver) {
    const auto monkey = std::make_shared<Monkey>(driver);
    driver.addCommand("monkey", [monkey](Arguments& arguments) { monkey->play(arguments.integer()); });
    driver.addCommand("roll", [](Arguments& arguments) {
        std::vector<std::uint32_t> rolls;
        while (!arguments.empty()) rolls.push_back(static_cast<std::uint32_t>(arguments.integer()));
        platform::scriptRandom(rolls);
    });
    driver.addCommand("recover", [monkey](Arguments&) { monkey->recover(); });
}

}  // namespace drive
