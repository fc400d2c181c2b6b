#pragma once
#include "DateUtils.h"
#include "compras/TOtr_AdicionaProdFornecedor.h"

class TMov_NotaFiscalItem;
struct TProdutoFiscalDetalhe;

// What a written invoice item says about its product and supplier, in the
// invoice's save: a purchase of this month gives the product its per-unit ST
// reference values; an import item with a price becomes the supplier's purchase
// price and moves the cost; the item's import-declaration numbers get their row;
// an imported product of this month takes the foreign origin. An item without
// quantity gives no per-unit values and is skipped.
class TOtr_NotaFiscalItemCompra {
public:
    TOtr_NotaFiscalItemCompra() = delete;

    // The values of an import item (its fields by name, Q its quantity) put into pAtualiza.
    // A line without quantity has no unit values: false, nothing filled.
    static bool PrecoImportacao(const std::function<double(const char *)> &pCampo, TOtr_AdicionaProdFornecedor &pAtualiza);
    // The invoice item's after-write step: installed at start on TMov_NotaFiscalItem.
    static void AposEnviarItem(TMov_NotaFiscalItem *pItem, int pRegStatus);
    // pData in the month of pAgora (the database server's clock).
    static bool NoMesCorrente(TDateTime pData, TDateTime pAgora);
    static void Instalar();

private:
    static void ValoresSubsTrib(TMov_NotaFiscalItem *pItem, const TProdutoFiscalDetalhe &pFiscal,
                                const std::function<double(const char *)> &pCampo);
    static void DeclaracaoImportacao(TMov_NotaFiscalItem *pItem);
};
