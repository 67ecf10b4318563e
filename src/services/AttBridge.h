#pragma once

// Where a platform that asks for tracking consent reaches its consent service; this one has none.
class AttBridge {};
