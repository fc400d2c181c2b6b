/*
 * Issues product references made of a prefix and a running number, and asks the operator for the
 * prefix. PerguntarPrefixo delivers the prefix, or nothing, and Retorna_Referencia turns a prefix
 * into the next free reference. The number is taken and committed in a separate local transaction,
 * so it stays used even if the caller never saves a product.
 */
#include "produto/TOtr_ProdutoReferencia.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPortaMensagem.h"
#include "produto/TCad_Produto.h"

namespace {

// Pads to five digits and never cuts: 12 gives 00012, while 100000 keeps its six digits.
QString Candidata(const QString &pPrefixo, int pNumero)
{
    return pPrefixo + QStringLiteral("%1").arg(pNumero, 5, 10, QLatin1Char('0'));
}

}  // namespace

QString TOtr_ProdutoReferencia::Retorna_Referencia(const QString &pIdentForn, TAbsDataBase *pBase)
{
    // A longer text counts as a complete reference and is returned without touching the database
    // or checking whether a product has it.
    if (pIdentForn.size() >= 4)
        return pIdentForn;
    TAbsDataBase *b = pBase ? pBase : TBaseDadosPadrao::BD();
    TAbsTransaction t(b);
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        // Locked for the rest of the transaction: two workstations never get one number.
        q.SQL().SetText(S("select ID, SEQUENCIA from PRODUTO_REFERENCIA_INDICE where INDICE = :INDICE with lock"));
        q.ParamByName(S("INDICE")).SetAsString(pIdentForn);
        q.Open();
        const bool lExiste = !q.Eof();
        const int lId = lExiste ? q.Field(0).AsInteger() : 0;
        // A prefix without a counter row starts from 0, so its first candidate is number 1.
        int lNumero = lExiste ? q.Field(1).AsInteger() : 0;
        q.Close();
        QString lReferencia;
        TAbsQuery lUsada(&t);
        lUsada.SQL().SetText(S("select first 1 1 from PRODUTO where REFERENCIA = :REFERENCIA"));
        // Skips numbers that products already hold. With ABC at 11 and ABC00012 taken, it returns
        // ABC00013 and stores 13, so the next call does not test 12 again.
        for (;;) {
            lReferencia = Candidata(pIdentForn, ++lNumero);
            lUsada.ParamByName(S("REFERENCIA")).SetAsString(lReferencia);
            lUsada.Open();
            const bool lOcupada = !lUsada.Eof();
            lUsada.Close();
            if (!lOcupada)
                break;
        }
        if (lExiste)
            b->ExecuteSQL(&t, S("update PRODUTO_REFERENCIA_INDICE set SEQUENCIA = :SEQUENCIA where ID = :ID"),
                          {Variant(lNumero), Variant(lId)});
        else
            b->ExecuteSQL(&t,
                          S("insert into PRODUTO_REFERENCIA_INDICE (ID, INDICE, SEQUENCIA) "
                            "values (:ID, :INDICE, :SEQUENCIA)"),
                          {Variant(b->GetAutoIncrement(S("GEN_PROD_REFERENCIA_INDICE_ID"), &t)), Variant(pIdentForn),
                           Variant(lNumero)});
        t.Commit();
        return lReferencia;
    } catch (...) {
        // Also releases the lock on the counter row and leaves the counter at its old value.
        t.Rollback();
        throw;
    }
}

std::optional<QString> TOtr_ProdutoReferencia::PerguntarPrefixo(TCad_Produto *pProduto)
{
    TAbsDataBase *b = pProduto->DefTabela().DataBase;
    // Reads a column of the PARAMETROS row with ID 1, from the product's own database.
    const auto Parametro = [b](const char *pColuna) {
        return VarToStr(b->GetLookup(Variant(1), S("ID"), S("PARAMETROS"), S(pColuna), {}, nullptr, false));
    };
    // Both parameters must be S; otherwise the operator is not asked at all.
    if (Parametro("UTILIZA_REFERENCIA") != S("S") || Parametro("UTILIZA_REFERENCIA_SEQUENCIAL") != S("S"))
        return std::nullopt;
    QString lPrefixo;
    if (!TPortaMensagem::Digitar(S("Digite a sigla do Código de referência"), S("Código de referência"), lPrefixo))
        return std::nullopt;
    pProduto->VerificaStrings(lPrefixo);
    // Upper case makes abc and ABC use the same counter.
    return lPrefixo.toUpper();
}
