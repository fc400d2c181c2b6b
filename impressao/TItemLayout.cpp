#include "impressao/TItemLayout.h"

#include "TAbsQuery.h"
#include "TAbsTransaction.h"

QList<TItemLayout> LerItensSecao(TAbsTransaction *pTransacao, qint32 pLayOut, int pSecao)
{
    QList<TItemLayout> r;
    TAbsQuery q(pTransacao);
    pTransacao->StartTransaction();
    try {
        q.SQL().SetText(QStringLiteral("Select * From LayOut_Item LyIt\rWhere LyIt.FK_LAYOUT = :LAYOUT\rand LyIt.SECAO = :SECAO\r"
                                       "and LyIt.IMPRIME = 'S'\rOrder By Linha,Coluna"));
        q.ParamByName(QStringLiteral("LAYOUT")).SetAsInteger(pLayOut);
        q.ParamByName(QStringLiteral("SECAO")).SetAsInteger(pSecao);
        q.Open();
        for (; !q.Eof(); q.Next())
            r << TItemLayout{q.FieldByName(QStringLiteral("LINHA")).AsInteger(),
                             q.FieldByName(QStringLiteral("COLUNA")).AsInteger(),
                             q.FieldByName(QStringLiteral("TIPOCAMPO")).AsInteger(),
                             q.FieldByName(QStringLiteral("TAMANHO_MAXIMO")).AsInteger(),
                             q.FieldByName(QStringLiteral("FONTE")).AsInteger(),
                             q.FieldByName(QStringLiteral("OPCAO")).AsInteger(),
                             q.FieldByName(QStringLiteral("CAMPO")).AsString(),
                             q.FieldByName(QStringLiteral("DESCRICAO")).AsString()};
        q.Close();
        pTransacao->Commit();
    } catch (...) {
        pTransacao->Rollback();
        throw;
    }
    return r;
}

void TDadosLayout::Carregar(TAbsQuery &pQuery)
{
    Fechar();
    FNomes = pQuery.FieldNames();
    while (!pQuery.Eof()) {
        std::vector<TAbsField> lLinha;
        lLinha.reserve(pQuery.FieldCount());
        for (int i = 0; i < pQuery.FieldCount(); ++i)
            lLinha.push_back(pQuery.Field(i));
        FLinhas.push_back(std::move(lLinha));
        pQuery.Next();
    }
    pQuery.Close();
}

void TDadosLayout::Fechar()
{
    FNomes.clear();
    FLinhas.clear();
    FAtual = 0;
}

const TAbsField *TDadosLayout::Campo(const QString &pNome) const
{
    if (FLinhas.empty())
        return nullptr;
    for (int i = 0; i < FNomes.size(); ++i)
        if (FNomes.at(i).compare(pNome, Qt::CaseInsensitive) == 0)
            return &FLinhas.at(size_t(qBound(0, FAtual, int(FLinhas.size()) - 1))).at(size_t(i));
    return nullptr;
}

Variant ConsultarValor(TAbsTransaction *pTransacao, const QString &pSQL, const QList<QPair<QString, Variant>> &pParametros)
{
    TAbsQuery q(pTransacao);
    q.SQL().SetText(pSQL);
    for (const auto &p : pParametros)
        q.ParamByName(p.first).SetValue(p.second);
    q.Open();
    const Variant r = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
    q.Close();
    return r;
}
