#pragma once

// The rate button and the review question's yes: the app's page in the store opens (or its web
// address) and the review record counts it; when nothing opens, nothing is counted and the notice
// band says so, so the question can come again. True when a page opened.
bool OpenStorePage();
