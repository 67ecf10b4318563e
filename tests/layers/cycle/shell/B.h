#pragma once
#include "shell/A.h"
