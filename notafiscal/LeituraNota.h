#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "Auxiliares.h"
#include "Variant.h"

class TAbsDataBase;
class TAbsQuery;
class TAbsTransaction;

// Parameterised reads of the invoice rules: the statement is prepared once per
// text, values go in as bound parameters (each named once, :P1, :P2..., given in
// that order), and the read runs in the caller's transaction while it is
// running, else in the read-only one.
namespace LeituraNota {

// The columns of the first row; empty when there is none.
std::vector<Variant> Linha(TAbsDataBase *pBase, TAbsTransaction *pTransacao, const QString &pSQL,
                           const std::vector<Variant> &pParametros = {});
// The first column of the first row; Null when there is none.
Variant Valor(TAbsDataBase *pBase, TAbsTransaction *pTransacao, const QString &pSQL,
              const std::vector<Variant> &pParametros = {});
// pLinha once per row, in the order returned.
void Linhas(TAbsDataBase *pBase, TAbsTransaction *pTransacao, const QString &pSQL,
            const std::vector<Variant> &pParametros, const std::function<void(TAbsQuery &)> &pLinha);

double Real(const Variant &pValor);
using ::Inteiro;
using ::Texto;

}  // namespace LeituraNota
