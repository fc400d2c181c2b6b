#pragma once
#include <QString>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"

// What the tiles' statement builders share: the numbers the statements carry as
// decimal text, the company line, and the loaders' read-only transaction.
namespace DashboardSQL {

// Sale order types, settled and invoiced orders, printed invoices, billing
// addresses and active parties, as the statements write them.
constexpr int kTipoVenda = 0;
constexpr int kPedidoBaixado = 2;
constexpr int kPedidoFaturado = 4;
constexpr int kNotaImpressa = 1;
constexpr int kEnderecoFatura = 0;
constexpr int kCadastroAtivo = 1;

inline QString N(qint64 v)
{
    return QString::number(v);
}

// "and ped.fk_empresa=" and the company, or nothing for all companies.
inline QString LinhaEmpresa(const QString &pPrefixo, qint32 pEmpresa)
{
    return pEmpresa != 0 ? pPrefixo + N(pEmpresa) : QString();
}

// Rolls the loaders' transaction back whatever happens: they write nothing.
class TDesfazer {
public:
    explicit TDesfazer(TAbsTransaction *t) : FT(t) {}
    ~TDesfazer()
    {
        try {
            while (FT->InTransaction())
                FT->Rollback();
        } catch (...) {
        }
    }
    TDesfazer(const TDesfazer &) = delete;
    TDesfazer &operator=(const TDesfazer &) = delete;

private:
    TAbsTransaction *FT;
};

inline void Abrir(TAbsQuery *q, const QString &pSQL)
{
    q->Close();
    q->SQL().SetText(pSQL);
    q->Open();
}

// A column of the open row; a null, or no row, reads 0.
inline double Valor(TAbsQuery *q, const QString &pColuna)
{
    if (q->Eof())
        return 0;
    TAbsField &f = q->FieldByName(pColuna);
    return f.IsNull() ? 0 : f.AsFloat();
}

}  // namespace DashboardSQL
