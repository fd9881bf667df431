/*
 * Gives a test its own empty folder and the path of a preference file in it that does not exist
 * yet. SetUp builds both before the test body runs, and TearDown deletes the folder even if the
 * test took away its permissions. The helpers bypass the store, so tests can plant and inspect
 * exact bytes.
 */
#pragma once
// A fresh folder per test, with helpers to read and write raw files in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/prefs.h"

namespace prefs_test {
namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised names contain slashes, which would otherwise create nested folders.
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ =
            fs::temp_directory_path() / ("quiver-prefs-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.txt";
    }
    void TearDown() override {
        std::error_code ec;
        // Tests may have locked or deleted the folder, so access is restored first and errors are
        // ignored.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    static std::string readRaw(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void writeRaw(const fs::path& p, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are readable right
        // after.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    fs::path file_;
};

}  // namespace prefs_test
