/*
 * Creates a private folder laid out like the game's assets and deletes it with the object that
 * owns it.
 */
#pragma once
// A throwaway assets folder for tests that need their own sheets and controllers.
#include <filesystem>
#include <fstream>
#include <string>

namespace rendertest {

class TempAssets {
  public:
    TempAssets() {
        // The address separates objects alive together; the counter separates later ones that
        // reuse the same address.
        root_ = std::filesystem::temp_directory_path() /
                ("quiver_render_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" +
                 std::to_string(counter()++));
        std::filesystem::create_directories(root_ / "sprites" / "palettes");
        std::filesystem::create_directories(root_ / "animations");
    }
    ~TempAssets() {
        std::error_code ec;
        // The overload with an error code does not throw on a file error, as a destructor
        // requires.
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the folder while the other object still used it.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void write(const std::string& relative, const std::string& text) const {
        std::ofstream(root_ / relative) << text;
    }

  private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path root_;
};

}  // namespace rendertest
