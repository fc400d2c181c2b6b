#pragma once

// What the login folder's screens give the rest of the program at start-up:
// the screens known by class name (the password change), the secondary login
// behind the permission checks, the guard of toolbar buttons that the shared key
// handler attaches, and the special permission of the password change in "PDV".
void RegistrarFormulariosLogin();
