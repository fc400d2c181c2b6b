#pragma once

// The lookups the fiscal screens' button edits open by name ("ICMS", "FCP",
// "ProdutoFiscalGrupo", "Empresa", "Moeda",
// "Observacao"), in the process-wide catalogue.
// Only those missing are declared (a test may have put its own there).
void DeclararPesquisasFiscais();
