#pragma once

// The emission screens known by class name (the fiscal menu opens them) and the
// services the registries reach behind their interfaces.
void RegistrarFormulariosEmissao();
// The invoice screen's issue and print rows, through the emission port (part of the above).
void RegistrarEmissaoDaNota();
class TDataSet;
class QString;
// The product screen's GTIN check: its barcode rows, with the default company and the settings'
// priority; the text to show, empty when there is nothing to tell.
QString VerificarGtinProduto(TDataSet *pCodigos, const QString &pNCM, const QString &pCEST, bool pRevalidar);
class TCad_Produto;
class TCad_ProdutoCodigoBarra;
// The product being included filled from the GTIN registry for its barcode entity's current
// row, a progress window shown meanwhile; the failure to show, empty when there is none.
QString IncluirProdutoDoGtin(TCad_Produto *pProduto, TCad_ProdutoCodigoBarra *pCodigos);

// What the start path frees at the end of a session: the shared settings appliers.
void FinalizarEmissao();
