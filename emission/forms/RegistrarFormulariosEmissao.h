#pragma once

// The emission screens known by class name (the fiscal menu opens them) and the
// services the registries reach behind their interfaces.
void RegistrarFormulariosEmissao();
class TDataSet;
class QString;
// The product screen's GTIN check: its barcode rows, with the default company and the settings'
// priority; the text to show, empty when there is nothing to tell.
QString VerificarGtinProduto(TDataSet *pCodigos, const QString &pNCM, const QString &pCEST, bool pRevalidar);

// What the start path frees at the end of a session: the shared settings appliers.
void FinalizarEmissao();
