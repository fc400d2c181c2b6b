#include "produto/T_ProdutoCaixaUtil.h"

#include <memory>

#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "uT_TipoComumException.h"

T_ProdutoCaixaResult T_ProdutoCaixaUtil::Execute(const QString &pCodigoBarraPacote)
{
    T_ProdutoCaixaResult r;
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    try {
        t->StartTransaction();
        TAbsQuery q(t.get());
        q.SQL().SetText(QStringLiteral("SELECT PCC.*, PCB2.CODIGO_BARRA\r"
                                       "FROM PRODUTO_CODIGO_CAIXA PCC\r"
                                       "INNER JOIN PRODUTO_CODIGO_BARRA PCB  ON (PCB .ID = PCC.FK_COD_BAR_CAIXA)\r"
                                       "INNER JOIN PRODUTO_CODIGO_BARRA PCB2 ON (PCB2.ID = PCC.FK_COD_BAR_PRODUTO)\r"
                                       "WHERE PCB.CODIGO_BARRA = :CODIGO_BARRA"));
        q.ParamByName(QStringLiteral("CODIGO_BARRA")).SetAsString(pCodigoBarraPacote);
        q.Open();
        if (!q.Eof()) {
            r.FCodigoBarra = q.FieldByName(QStringLiteral("CODIGO_BARRA")).AsString();
            r.FOperacao = q.FieldByName(QStringLiteral("OPERACAO")).AsInteger() == 1 ? TpFatorDivisao
                                                                                     : TpFatorMultiplicacao;
            r.FFator = q.FieldByName(QStringLiteral("FATOR_CONVERSAO")).AsFloat();
        }
        q.Close();
        t->Commit();
    } catch (const std::exception &E) {
        if (t->InTransaction())
            t->Rollback();
        const auto *lE = dynamic_cast<const Exception *>(&E);
        throw TExceptionValidacao(lE ? lE->Message() : QString::fromUtf8(E.what()));
    }
    return r;
}

double T_ProdutoCaixaUtil::Quantidade(const T_ProdutoCaixaResult &pCaixa, double pQuantidade)
{
    if (pCaixa.FCodigoBarra.isEmpty() || pQuantidade <= 0 || pCaixa.FFator == 0)
        return pQuantidade;
    return pCaixa.FOperacao == TpFatorDivisao ? pQuantidade / pCaixa.FFator : pQuantidade * pCaixa.FFator;
}
