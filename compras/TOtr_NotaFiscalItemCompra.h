#pragma once
#include "compras/TOtr_AdicionaProdFornecedor.h"

class TMov_NotaFiscalItem;

// What a written invoice item says about its product's purchase: an import item
// with a price becomes the supplier's purchase price and moves the cost.
class TOtr_NotaFiscalItemCompra {
public:
    TOtr_NotaFiscalItemCompra() = delete;

    // The values of an import item (its fields by name, Q its quantity) put into pAtualiza.
    // A line without quantity has no unit values: false, nothing filled.
    static bool PrecoImportacao(const std::function<double(const char *)> &pCampo, TOtr_AdicionaProdFornecedor &pAtualiza);
    // The invoice item's after-write step: installed at start on TMov_NotaFiscalItem.
    static void AposEnviarItem(TMov_NotaFiscalItem *pItem, int pRegStatus);
    static void Instalar();
};
