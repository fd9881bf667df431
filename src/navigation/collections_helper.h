#pragma once
// Index arithmetic for rings of corners.

namespace navigation {

class CollectionsHelper {
  public:
    CollectionsHelper() = delete;

    /// (index + collectionSize) mod collectionSize, the remainder taking the sign of the
    /// dividend. Meant for indexes from -collectionSize upwards: -1 gives collectionSize - 1
    /// and collectionSize gives 0. collectionSize must be > 0.
    static constexpr int WrapIndex(int index, int collectionSize) {
        return (index + collectionSize) % collectionSize;
    }
};

}  // namespace navigation
