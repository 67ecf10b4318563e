#pragma once
#include "shell/B.h"
