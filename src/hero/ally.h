#pragma once
// What the hero asks of an ally it brings along: to sleep while the hero is away. Allies
// (the fire elemental) implement it, so the hero needs no knowledge of their folder.
class Ally {
  public:
    virtual ~Ally() = default;
    /// Sets the ally's `isSleep` flag.
    virtual void SetSleep(bool asleep) = 0;
    /// Shows the sleep state the flag says.
    virtual void PlayingAnimSleep() = 0;
};
