#pragma once
// An erupted root. Its animation ends by calling DestroyRoot, which removes it.
#include "platform/core/behaviour.h"

class RootIdle : public platform::Behaviour<RootIdle> {
  public:
    void DestroyRoot();
    static void declare(platform::Declaration<RootIdle>& d);
};
