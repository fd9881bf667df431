// The three clip libraries: names to clips, random picks among a sound group, and the error
// for a name listed twice.
#include <gtest/gtest.h>

#include <map>

#include "audio/ambient_library.h"
#include "audio/music_library.h"
#include "audio/sound_library.h"
#include "platform/core/random.h"
#include "testkit/test_engine.h"

using namespace platform;

namespace {

// Each test fills library components on a template object, instantiates that template and asks the
// live copy for clips by name. The groups are written before the copy is made, so the live
// component starts with its lists complete. The lookups are then checked for random choice, exact
// matching and what a repeated name leaves registered, the last also through the engine's log.
Asset<AudioClip> clipNamed(const std::string& name) {
    return {name, std::make_shared<const AudioClip>(name, std::vector<float>(100, 0.1f))};
}

class Libraries : public testing::Test {
  protected:
    // The engine must be declared before the holder: members are initialised in declaration order,
    // and the holder is created through it. The test framework builds a new fixture for every
    // test, so components added to one holder never reach another test.
    testkit::TestEngine t;
    Object& holder = t->createTemplate("libraries");

    // Instantiates the whole object that owns the library and returns the component of the same
    // type on the copy, so the caller must query the returned reference and not the one it
    // configured.
    template <class L>
    L& wake(L& library) {
        return *t->instantiate(library.object()).template getComponent<L>();
    }
};

}  // namespace

TEST_F(Libraries, SoundGroupPicksEachClipWithEqualChance) {
    auto& lib = holder.addComponent<SoundLibrary>();
    lib.soundGroups = {{"step", {clipNamed("a"), clipNamed("b"), clipNamed("c")}},
                       {"solo", {clipNamed("only")}}};
    SoundLibrary& live = wake(lib);
    Random::seed(1234);
    std::map<std::string, int> seen;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) ++seen[live.GetClipFromName("step")->name()];
    ASSERT_EQ(seen.size(), 3u);
    // An even split gives 3000 / 3 = 1000 draws per clip, so counts from 850 to 1150 pass. The
    // loop sees only names that were drawn, which is why the size check comes first: a clip never
    // picked would otherwise go unnoticed.
    for (const auto& [name, count] : seen) EXPECT_NEAR(count, draws / 3, 150) << name;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(live.GetClipFromName("solo")->name(), "only");
}

TEST_F(Libraries, UnknownNamesGiveNoClipAndNamesAreExact) {
    auto& sounds = holder.addComponent<SoundLibrary>();
    // "Hit" is looked up as "hit" to show that case matters. The group without clips has a known
    // name but nothing to pick, and must answer like an unknown one.
    sounds.soundGroups = {{"Hit", {clipNamed("h")}}, {"empty", {}}};
    auto& music = holder.addComponent<MusicLibrary>();
    music.musicGroups = {{"Theme", clipNamed("t")}};
    auto& ambient = holder.addComponent<AmbientLibrary>();
    ambient.ambientGroups = {{"Sand", clipNamed("s")}};
    Object& live = t->instantiate(holder);
    EXPECT_FALSE(live.getComponent<SoundLibrary>()->GetClipFromName("hit"));
    EXPECT_FALSE(live.getComponent<SoundLibrary>()->GetClipFromName("empty"));
    EXPECT_EQ(live.getComponent<MusicLibrary>()->GetClipFromName("Theme")->name(), "t");
    EXPECT_FALSE(live.getComponent<MusicLibrary>()->GetClipFromName("Theme "));
    EXPECT_EQ(live.getComponent<AmbientLibrary>()->GetClipFromName("Sand")->name(), "s");
    EXPECT_FALSE(live.getComponent<AmbientLibrary>()->GetClipFromName("Forest"));
}

// In every library a repeated name stops the filling: the groups before it stay, it and the
// ones after it are not registered, and the log names the culprit.
TEST_F(Libraries, RepeatedNameIsAnErrorAndStopsFilling) {
    auto& sounds = holder.addComponent<SoundLibrary>();
    // The third entry repeats "a" with another clip. If it replaced the first, "a" would give a2;
    // if it were merely skipped, "c" would still be found.
    sounds.soundGroups = {{"a", {clipNamed("a1")}},
                          {"b", {clipNamed("b1")}},
                          {"a", {clipNamed("a2")}},
                          {"c", {clipNamed("c1")}}};
    auto& music = holder.addComponent<MusicLibrary>();
    music.musicGroups = {{"a", clipNamed("a1")},
                         {"b", clipNamed("b1")},
                         {"a", clipNamed("a2")},
                         {"c", clipNamed("c1")}};
    auto& ambient = holder.addComponent<AmbientLibrary>();
    ambient.ambientGroups = {{"a", clipNamed("a1")},
                             {"b", clipNamed("b1")},
                             {"a", clipNamed("a2")},
                             {"c", clipNamed("c1")}};
    Object& live = t->instantiate(holder);

    auto check = [](auto* library, const char* type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(library->GetClipFromName("a")->name(), "a1");
        EXPECT_EQ(library->GetClipFromName("b")->name(), "b1");
        EXPECT_FALSE(library->GetClipFromName("c"));
    };
    check(live.getComponent<SoundLibrary>(), "SoundLibrary");
    check(live.getComponent<MusicLibrary>(), "MusicLibrary");
    check(live.getComponent<AmbientLibrary>(), "AmbientLibrary");
    // The searched text joins type and name, as in SoundLibrary: the name "a", so each library
    // must report the duplicate under its own type.
    for (const char* type : {"SoundLibrary", "MusicLibrary", "AmbientLibrary"})
        EXPECT_TRUE(t.log().contains(LogLevel::Error, std::string(type) + ": the name \"a\""))
            << type;
}
