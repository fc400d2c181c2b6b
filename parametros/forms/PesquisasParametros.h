#pragma once

// The lookups the parameter and order-type screens open by name from their
// button edits, added to the catalogue once (a lookup already there stays).
void DeclararPesquisasParametros();
