/*
 * Serialises the global game state G into one JSON object per call, building the text by hand.
 * JsonObject appends each key and value to a string that starts with "{" and is finished by Close.
 * Append joins finished objects into arrays built the same way from "[". DumpState writes the
 * scalar fields first, then the nested objects and arrays from the helpers. It adds the stage
 * object table only when asked, the editor block only in editor scenes and the menu fields only in
 * menu scenes, so keys come out in call order.
 */
#include "state_dump.h"

#include <cstdio>

#include "app/game_state.h"
#include "app/scene_table.h"
#include "platform/headless/headless.h"

namespace {

// Each setter writes its key and value at once, so fields appear in call order and a repeated key
// is written twice.
class JsonObject {
 public:
  void Int(const char* key, long value) { Key(key) += std::to_string(value); }
  void Bool(const char* key, bool value) { Key(key) += value ? "true" : "false"; }
  // A null string becomes the JSON literal null, not an empty string.
  void Str(const char* key, const char* value) {
    std::string& out = Key(key);
    if (value == nullptr) {
      out += "null";
      return;
    }
    out += '"';
    for (const char* p = value; *p; ++p) {
      // A quote or backslash gets a backslash in front of it, so a"b is written as "a\"b".
      if (*p == '"' || *p == '\\') out += '\\';
      if (static_cast<unsigned char>(*p) < 0x20) {
        char esc[8];
        std::snprintf(esc, sizeof esc, "\\u%04x", *p);
        out += esc;
      } else {
        out += *p;
      }
    }
    out += '"';
  }
  // Inserts already-built JSON text unchanged; nested objects and arrays go in this way.
  void Raw(const char* key, const std::string& json) { Key(key) += json; }
  // Leaves body_ untouched, so the object stays open and Close can be called again.
  std::string Close() { return body_ + "}"; }

 private:
  std::string& Key(const char* key) {
    // body_ is just "{" (size 1) until the first field, so every key but the first gets a leading
    // comma: after Int("a", 1), Int("b", 2) gives {"a":1,"b":2.
    body_ += body_.size() > 1 ? ",\"" : "\"";
    body_ += key;
    body_ += "\":";
    return body_;
  }
  // The closing brace is never stored here; only Close adds it.
  std::string body_ = "{";
};

// Adds one object to a JSON array under construction ("[" while empty).
void Append(std::string& array, JsonObject& item) {
  // The same size test as Key: a lone "[" means the array is empty, so two items give
  // [{...},{...}].
  array += array.size() > 1 ? "," : "";
  array += item.Close();
}

// Every enemy entry in use, in table order.
std::string DumpEnemies() {
  std::string out = "[";
  for (int i = 0; i < kEnemySlots; ++i) {
    const EnemySlot& e = G.play.enemies[i];
    // State 0 marks an unused slot; "i" keeps the slot number, since skipped slots leave array
    // positions out of step with slots.
    if (e.state == 0) continue;
    JsonObject o;
    o.Int("i", i);
    o.Int("kind", e.kind);
    o.Int("x", e.x);
    o.Int("y", e.y);
    o.Int("state", e.state);
    o.Int("mode", e.mode);
    o.Int("facing", e.facing);
    o.Int("anim", e.anim);
    o.Int("timer", e.timer);
    Append(out, o);
  }
  return out + "]";
}

// Every active shot: slot, kind, position (screen or world by kind), direction, frame.
std::string ShotsJson() {
  std::string out = "[";
  for (int i = 0; i < kShotSlots; ++i) {
    const ShotSlot& s = G.play.shots[i];
    // Inactive slots are skipped, so a reader must use "i", not the array position, to find the
    // slot.
    if (s.active == 0) continue;
    JsonObject shot;
    shot.Int("i", i);
    shot.Int("kind", s.kind);
    shot.Int("x", s.x);
    shot.Int("y", s.y);
    shot.Int("dir", s.dir);
    shot.Int("frame", s.frame);
    Append(out, shot);
  }
  return out + "]";
}

// Every active effect: slot and kind.
std::string EffectsJson() {
  std::string out = "[";
  for (int i = 0; i < kEffectSlots; ++i) {
    const EffectSlot& e = G.play.effects[i];
    if (e.active == 0) continue;
    JsonObject effect;
    effect.Int("i", i);
    effect.Int("kind", e.kind);
    Append(out, effect);
  }
  return out + "]";
}

// The lamps and clouds, the decorations and the world-1 backdrop's place;
// with `objects` the whole stage object table.
void AddGimmickFields(JsonObject& o, bool objects) {
  const PlayState& play = G.play;
  std::string moving = "[";
  // Only active moving objects are listed, each with its slot number.
  for (int i = 0; i < kMovingObjectSlots; ++i) {
    const MovingObject& m = play.moving[i];
    if (m.active == 0) continue;
    JsonObject e;
    e.Int("i", i);
    e.Int("code", m.code);
    e.Int("x", m.x);
    e.Int("y", m.y);
    Append(moving, e);
  }
  o.Raw("moving", moving + "]");
  std::string decor = "[";
  // Decorations carry no index, so only their order in the table identifies them.
  for (const BackgroundDecor& d : play.decor) {
    if (d.active == 0) continue;
    JsonObject e;
    e.Int("kind", d.kind);
    e.Int("x", d.x);
    e.Int("y", d.y);
    e.Int("angle", d.angle);
    Append(decor, e);
  }
  o.Raw("decor", decor + "]");
  o.Int("backdropX", play.BackdropX);
  o.Int("backdropY", play.BackdropY);
  // Without objects the function returns here, so the "objects" key is absent rather than an empty
  // array.
  if (!objects) return;
  std::string table = "[";
  const StageState& s = G.stage;
  // Bounded by both the stored count and the capacity, so a count above capacity still reads only
  // kStageObjectCapacity entries. Inactive entries are listed too, with their active flag.
  for (int i = 0; i < s.StageObjectCount && i < kStageObjectCapacity; ++i) {
    const StageObject& so = s.StageObjects[i];
    JsonObject e;
    e.Int("i", i);
    e.Int("code", so.code);
    e.Int("x", so.x);
    e.Int("y", so.y);
    e.Int("active", so.active);
    e.Int("solid", so.solid);
    e.Int("state", so.state);
    e.Int("anim", so.anim);
    e.Int("timer", so.timer);
    e.Int("travelX", so.travelX);
    e.Int("travelY", so.travelY);
    Append(table, e);
  }
  o.Raw("objects", table + "]");
}

// The editor's page, cursor, selection and slot with the cells of each
// category, while the editor or a slot screen runs.
bool InEditorScenes(int scene) {
  // Decides whether DumpState adds the "editor" block.
  return scene == Scene::UserStageList || scene == Scene::EditSetup || scene == Scene::Editor ||
         scene == Scene::EditorSave;
}

// The cursor is read from the player record's position, and the per-category counts go into a
// nested object.
std::string EditorJson() {
  const EditorState& ed = G.editor;
  JsonObject counts;
  // The names must follow the index order of CategoryCounts, one for each of the kCategoryCount
  // entries.
  constexpr const char* kCategoryNames[kCategoryCount] = {"blocks", "items", "enemies", "start", "goal"};
  for (int i = 0; i < kCategoryCount; ++i) counts.Int(kCategoryNames[i], ed.CategoryCounts[i]);
  JsonObject o;
  o.Int("mode", ed.EditorMode);
  o.Int("cursorX", G.play.PlayerState.x);
  o.Int("cursorY", G.play.PlayerState.y);
  o.Int("selectedCode", ed.SelectedCode);
  o.Int("slotNumber", ed.SlotNumber);
  o.Raw("counts", counts.Close());
  return o.Close();
}

// Writes count ints with a comma before each but the first; a count of 0 gives [].
std::string IntArray(const int* values, int count) {
  std::string out = "[";
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(values[i]);
  return out + "]";
}

// The contest menus, the options, the key configuration and the character
// page: the settings they change and, on the pages with two, their cursors.
void AddMenuFields(JsonObject& o) {
  const int scene = G.app.Scene;
  const bool contest = scene == Scene::ExtraMenu || scene == Scene::ContestSelect;
  const bool settings = scene == Scene::Options || scene == Scene::KeyConfig;
  // Any scene outside the contest, settings and character pages adds no fields.
  if (!contest && !settings && scene != Scene::CharacterSelect) return;
  const SceneState& s = G.scenes;
  o.Int("contestGroup", s.ContestGroup);
  o.Int("contestProgressIndex", G.save.ContestProgressIndex);
  o.Raw("buttonMap", IntArray(G.input.ButtonMap, kPadButtons));
  // On the key configuration page the map being edited is written beside the one in use.
  if (scene == Scene::KeyConfig) o.Raw("buttonMapEdit", IntArray(s.ButtonMapEdit, kPadButtons));
  o.Int("musicVolume", G.assets.MusicVolume);
  o.Int("soundVolume", G.assets.SoundVolume);
  o.Int("fullScreen", G.save.FullScreen);
  // Only these three scenes write a cursor pair; Options and KeyConfig write none.
  if (scene == Scene::ExtraMenu) {
    o.Int("cursorX", s.groupColumn);
    o.Int("cursorY", s.groupRow);
  } else if (scene == Scene::ContestSelect) {
    o.Int("cursorX", s.listColumn);
    o.Int("cursorY", s.listRow);
  } else if (scene == Scene::CharacterSelect) {
    o.Int("cursorX", s.characterColumn);
    o.Int("cursorY", s.characterRow);
  }
}

}  // namespace

// frame is written as passed in, not read from the state. The player, enemy, shot, effect, moving
// and decor parts are always present, even when empty.
std::string DumpState(long frame, bool objects) {
  JsonObject o;
  o.Int("frame", frame);
  o.Int("scene", G.app.Scene);
  o.Str("sceneName", SceneName(G.app.Scene));
  o.Int("sceneReady", G.app.SceneReady);
  o.Int("scenePhase", G.app.scenePhase);
  o.Int("menuCursor", G.app.MenuCursor);
  o.Int("stageChoice", G.app.StageChoice);
  o.Int("stageNumber", G.stage.StageNumber);
  o.Int("worldNumber", G.assets.WorldNumber);
  o.Int("stageType", G.stage.StageType);
  o.Int("sceneTimer", G.play.sceneTimer);
  o.Int("timeLimit", G.stage.TimeLimit);
  o.Int("keyTotal", G.stage.KeyTotal);
  o.Int("coinTotal", G.stage.CoinTotal);
  o.Int("cameraX", G.play.CameraX);
  o.Int("cameraY", G.play.CameraY);
  o.Int("currentCharacter", G.play.CurrentCharacter);
  o.Bool("paused", G.play.Paused);
  o.Str("music", HeadlessMusicPath());
  const FlowState& flow = G.flow;
  // Written as two-element [x,y] arrays rather than objects.
  o.Raw("introStartDot", "[" + std::to_string(flow.IntroStartDot.x) + "," +
                             std::to_string(flow.IntroStartDot.y) + "]");
  o.Raw("introGoalDot", "[" + std::to_string(flow.IntroGoalDot.x) + "," +
                            std::to_string(flow.IntroGoalDot.y) + "]");
  const RunClockTime& clock = G.play.RunClock;
  // Flattened to whole seconds in long arithmetic; for example, 1 h 2 min 3 s gives 3600 + 120 + 3
  // = 3723.
  o.Int("runClock", clock.hours * 3600L + clock.minutes * 60L + clock.seconds);
  o.Int("effectLevel", G.save.EffectLevel);
  const PlayerRecord& p = G.play.PlayerState;
  JsonObject player;
  player.Int("x", p.x);
  player.Int("y", p.y);
  player.Int("phase", p.phase);
  // Lives comes from the play state, not the player record, but is reported inside "player".
  player.Int("lives", G.play.Lives);
  player.Int("keysTaken", p.keysTaken);
  player.Int("coinsTaken", p.coinsTaken);
  player.Int("standingOn", p.standingOn);
  player.Bool("jumping", p.jumping);
  player.Bool("airborne", p.airborne);
  player.Bool("bouncing", p.bouncing);
  player.Bool("climbing", p.climbing);
  player.Bool("onIce", p.onIce);
  player.Int("iceSpeed", p.iceSpeed);
  player.Int("jumpForce", p.jumpForce);
  player.Int("fallFrames", p.fallFrames);
  player.Int("invincibleTimer", p.invincibleTimer);
  // Attacks, specials and items.
  player.Bool("invincible", p.invincible);
  player.Int("freezeTimer", p.freezeTimer);
  player.Int("shotBlockTimer", p.shotBlockTimer);
  player.Int("attackMode", p.attackMode);
  player.Int("attackFrame", p.attackFrame);
  player.Int("facingLeft", p.facingLeft);
  player.Int("sequenceCounter", p.sequenceCounter);
  player.Int("sealCount", p.sealCount);
  player.Bool("specialActive", p.specialActive);
  player.Int("specialFrame", p.specialFrame);
  player.Int("specialCooldown", p.specialCooldown);
  player.Bool("freezeActive", p.freezeActive);
  player.Int("coinLifeCounter", p.coinLifeCounter);
  player.Bool("onLadder", p.onLadder);
  o.Raw("player", player.Close());
  o.Raw("enemies", DumpEnemies());
  o.Raw("shots", ShotsJson());
  o.Raw("effects", EffectsJson());
  AddGimmickFields(o, objects);
  // The editor block is added only while one of the editor scenes is current.
  if (InEditorScenes(G.app.Scene)) o.Raw("editor", EditorJson());
  AddMenuFields(o);
  return o.Close();
}
