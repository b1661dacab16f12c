#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/core/control_holds.h"
#include "game/core/story_types.h"
#include "runtime/input.h"

// The game's named state, each value at its start. `State` joins the groups.

namespace vq {

struct StoryState {
  int whichDay = prologueDay;
  DayTime dayTime = DayTime::mission;
  int whichAct = 0;
  AiStatus aiStatus = AiStatus::available;
  bool day4Flash = false;  ///< The AI has already come or gone in this part of the day.
  int curBedtime = 0;
  bool hasMsg = false;
  Room whichMsg = "msgRadove01"_room;
  Room whichSync = "cut_day01_sync"_room;
  int bodyCount = 0;
  Ending whichEnd = Ending::vornal;
  std::string playerName = "Player";
  Language language = Language::english;
  bool demoMode = false;
};

inline bool at(const StoryState& state, int day, DayTime time) {
  return state.whichDay == day && state.dayTime == time;
}

inline bool afterDark(const StoryState& state) { return state.dayTime >= DayTime::night; }

struct MissionProgress {
  MissionTable<MissionState> missions;
  /// The parts still to find.
  MissionTable<int> missionItems{};  ///< Starts at each mission's count of parts.
  int subQuests = 0;                 ///< The stage of the plant analysis in the second domes mission.
  Area currentArea = Area::home;
  Site lastMission = Site::comms;
  int whichMission = 1;
  Sprite currentItem;

  std::string countMe = "TEST";      ///< The number of parts left, as a word.
  std::string areaCounter = "temp";  ///< What those parts are called.

  // Only carried by the save: the live counters are progress keys.
  int qtyPages = 0;
  int qtyBryo = 0;
  int qtyPtero = 0;
  int qtyAngio = 0;
  int pagesFound = 0;

  bool underWay(Mission mission) const { return missions[mission] == MissionState::underWay; }
  /// The last mission in that state, in table order, up to and including the row of `lastSite`.
  std::optional<Mission> missionIn(MissionState wanted, Site lastSite = Site::rift) const;
  /// Moves every mission in one state to another.
  void advanceMissions(MissionState from, MissionState to, Site lastSite = Site::rift);
};

struct DateState {
  Room whichDate = "dateWin01_00"_room;
  Room nextScene = "dateWin01_01"_room;
  Partner whoDate = Partner::radove;
  Partner whichMega1 = Partner::none;
  Partner whichMega2 = Partner::none;
  Partner whichMega3 = Partner::none;
  Partner whichComplete = Partner::none;
  std::array<int, 4> dateTrack{};  ///< Mega dates with Radove, Vovera, Rizodu and Vozi, in that order.
  Sprite newEyesSprite;
  std::string bestDateFormal = "Ms. Vodurar";
  std::string curDateFirst = "Radove";
  std::string curDateLast = "Vodurar";
  std::string curDateHon = "Ms.";
  std::string curDatePro1 = "she";
  std::string curDatePro1a = "She";
  std::string curDatePro2 = "her";
  std::string curDatePro2a = "Her";
};

struct TravelState {
  Destination whichMis{"cavesStart"_room, {160, 320}};      ///< Where the chosen mission starts.
  Destination whichCheck{"commsA3F"_room, {256, 133}};      ///< Where a checkpoint resumes.
  Destination returnPoint{"colAMission"_room, {224, 101}};  ///< Where a side scene sends the player back to.
  Room fadeTo = "mainIntro"_room;

  Way whichWay = Way::right;
  int whichElev = 1;  ///< 3 or 5 after a lift: which way its door faces.
  int elevType = 0;
  /// Where a door passage delivers, for each way.
  std::array<Destination, 10> doorSlots{{{"colAPlayerRoom"_room, {512, 512}},
                                         {"colAPlayerRoom"_room, {512, 512}},
                                         {"colAHallE"_room, {256, 256}},
                                         {"colAPlayerRoom"_room, {512, 512}},
                                         {"colAPlayerRoom"_room, {512, 512}},
                                         {"colAPlayerRoom"_room, {512, 512}},
                                         {"colAhub"_room, {256, 256}},
                                         {"colAPlayerRoom"_room, {512, 512}},
                                         {"colAPlayerRoom"_room, {512, 512}},
                                         {"colAPlayerRoom"_room, {512, 512}}}};

  Destination& doorSlot(Way way) { return doorSlots[indexOf(way)]; }
};

struct SceneState {
  bool titleScreen = true;  ///< Not a play room: each room start hides the player and blocks control.
  bool hidePlayer = true;
  bool hideAI = true;
  bool hideFilter = false;
  ControlHolds holds;     ///< Who blocks the player's input.
  bool cc_force = false;  ///< Control comes back at the next room start.
  bool trailerMode = false;

  /// Hides the player and the AI for a screen that is not played.
  void beginScene() { titleScreen = hidePlayer = hideAI = true; }
  /// Shows the player and the AI, and gives control back, whatever held it.
  void endScene() {
    titleScreen = hidePlayer = hideAI = false;
    holds.handBackAll();
  }

  /// The player's input is blocked.
  bool cc_control() const { return holds.held(); }
};

enum class TextBox { none, open, closing };
enum class AnswerBox { faded = -1, none, open, fading };
enum class Terminal { closed, opening, closing, open };
enum class TerminalKind { resting = 1, password, name, message };
enum class PlayerState { idle, walking, scanning, frozen };
enum class Scan { none, running, complete };
enum class ScanRequest { none, mayStart, heldFromWalk };

struct InteractionState {
  TextBox textBox = TextBox::none;
  AnswerBox answerBox = AnswerBox::none;
  bool canText = true;
  bool xPressed = false;  ///< Hotspots ignore the player from the opening of a text until shortly after.
  std::string stringMe;   ///< The page being shown.
  bool labelOn = false;
  std::string labelMe;
  double aiAlpha = 0;
  bool helpMe = false;  ///< The player may ask for a hint.

  Terminal terminal = Terminal::closed;
  TerminalKind termType = TerminalKind::resting;
  std::string currentPass;

  PlayerState playerState = PlayerState::idle;
  Facing playerDir = Facing::left;
  ScanRequest scanPressed = ScanRequest::none;
  Scan scanning = Scan::none;
  double scanVal = 100;
  double scanCount = 0;
  std::string scanString;

  bool terminalUp() const { return terminal == Terminal::opening || terminal == Terminal::open; }
  bool keyboardUp() const { return termType == TerminalKind::password || termType == TerminalKind::name; }
};

struct PresentationState {
  using Layers = std::array<Sound, 6>;

  // What is playing, by layer; the first is the theme or the ambience of the place.
  Layers currentMusic{"sndBGMColA"_snd, "sndBGMColA"_snd, "sndBGMColA"_snd,
                      "sndBGMColA"_snd, "sndBGMColA"_snd, "sndBGMColA"_snd};
  Layers currentAmb{"sndAmbColA1"_snd, "sndAmbColA1"_snd, "sndAmbColA1"_snd,
                    "sndAmbColA1"_snd, "sndAmbColA1"_snd, "sndAmbColA1"_snd};
  Layers currentFaded{};  ///< What the room has turned down.

  static constexpr double dodgeAlphaMax = 0.15;
  static constexpr double burnAlphaMax = 1;
  double dodgeAlpha = dodgeAlphaMax;
  double burnAlpha = burnAlphaMax;
  bool tileFilter = true;
  bool fogTransitionActive = false;
  Vec burnTransitionPhase;
  Vec dodgeTransitionPhase;
  Vec cloudTransitionPhase;
};

enum class InputFamily { keyboard, pad, touch = 4 };
enum class PadFamily { xbox, playStation4, switchPad, playStation5 };
enum class GlyphSet { pc, xbox, playStation, switchPad, touch };
enum class InputOverride { automatic = -1, keyboard, xbox, playStation4, switchPad, touch, playStation5 };

struct InputState {
  InputFamily forceInput = InputFamily::keyboard;
  InputOverride forceInputOR = InputOverride::automatic;
  PadFamily gameInput = PadFamily::xbox;
  GlyphSet ui = GlyphSet::pc;
  int gpOn = 0;  ///< How many pads are connected.
  int whichPad = 0;
  bool rumble = false;
  bool tapTaken = false;  ///< This frame's tap has paged a text, and walks nowhere.

  rt::PadButton xButton = rt::PadButton::face1;
  rt::PadButton crButton = rt::PadButton::face2;
};

enum class PauseTimeout { done, waiting, running };
enum class Saving { optionsAsked = -1, idle, full, options };
enum class GameLoaded { unknown = -1, nothing, waiting, resuming };
enum class OptionsLoaded { notYet = -1, read, inPlace };

struct SystemState {
  bool guiOn = false;  ///< A menu is open.
  bool canPause = false;
  bool pauseReady = false;
  PauseTimeout pauseTimeout = PauseTimeout::waiting;
  int optSaveCooldown = 0;  ///< In frames.

  Checkpoint checkPoint = Checkpoint::none;
  Checkpoint checkSave = Checkpoint::noSave;
  Saving nowSaving = Saving::idle;
  bool nowLoading = false;
  bool showSaveUI = false;
  bool showLoadUI = false;
  GameLoaded gameLoaded = GameLoaded::unknown;
  OptionsLoaded optLoaded = OptionsLoaded::notYet;
  int gameSaved = 0;
  int saveInit = 0;

  std::array<int, 25> trophies{};
  bool trophyInit = false;
  double DS4sound = 1;
  int scrn_num = 1;

  bool debugMode = false;
  int testMode = -1;  ///< The developer overlay is allowed from 0.
  bool debugSkip = false;
  bool debugAlwaysRun = false;
  bool debugShowControlObjects = false;
  bool debugShowTestButtons = false;
  bool debugMissionMenuOpen = false;
  bool forceMobileUI = false;
  bool allowForceMobile = false;
  bool hideForceInputOption = true;
  bool resizeMenuViewPorts = true;
};

/// The interface canvas, in its own pixels.
struct LayoutState {
  static constexpr int uuDif = 6;              ///< Interface pixels to a world pixel.
  static constexpr int guiTL = 69;             ///< The left and top border.
  static constexpr int guiBM = 298;            ///< The bottom of the dialogue band.
  static constexpr int guiTTR = guiTL + 1350;  ///< Between the text panel and the answers.

  int mainWW = 1920;
  int mainHH = 1080;
  int guiTR = mainWW - guiTL;  ///< The right border.
  int guiBL = mainHH - guiTL;  ///< The bottom border.

  rt::Font diag_font = "fontDialogue"_font;
  rt::Font diag_titles_font = "fontTitle"_font;
  rt::Font diag_credits_font = "fontCredits"_font;
};

struct State : StoryState,
               MissionProgress,
               DateState,
               TravelState,
               SceneState,
               InteractionState,
               PresentationState,
               InputState,
               SystemState,
               LayoutState {};

enum class WindowMode { fullscreen, windowed };

/// The player's options, at their first-run values. Starting over keeps them.
struct Options {
  double masterVol = 1;
  double musicVol = 0.75;
  double SFXvol = 1;
  double brightness = 0.5;
  WindowMode winMode = WindowMode::fullscreen;
  int winSize = 0;  ///< The preset: 0 none, 1 is 1280 by 720, 2 is 1920 by 1080.
  int winWW = 1920;
  int winHH = 1080;
  int winPosX = 0;
  int winPosY = 0;
  bool pauseMe = false;
  bool crtFilter = true;
  bool allowRumble = true;
};

}  // namespace vq
