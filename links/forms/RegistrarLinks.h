#pragma once

// Attaches the link units to the form set-up (options and duplicate links, wheel
// scrolling, memo links, calendar, phone, lookup, analysis and tracking links)
// and registers the quick-registration choosers. The start path calls it once.
void RegistrarLinks();
// Detaches them (tests).
void RemoverLinks();
