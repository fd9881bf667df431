#include "testkit/test_engine.h"
