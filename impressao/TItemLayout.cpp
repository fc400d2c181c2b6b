/*
 * Reads stored layouts and the data they print, and keeps that data in memory. PrepararConjuntos
 * comes first and gives each set its statement and column names; AbrirConjunto then binds the
 * parameters and copies the rows, and CampoDosConjuntos finds a field by name across the sets.
 * FecharConjuntos forgets the rows but keeps the statements for another opening. LerItensSecao and
 * TipoDoPedido start and end a transaction on pTransacao themselves, while the other reads leave
 * that to the caller.
 */
#include "impressao/TItemLayout.h"

#include "TAbsQuery.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TStringList.h"
#include "uT_TipoComumException.h"

#include <algorithm>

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
        // The braces fill TItemLayout by position, so this order must follow the struct's
        // declaration; swapping two of its int members would still compile.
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

// Replaces the rows held before and closes the query at the end. Cell i of every row belongs to
// FNomes.at(i), the pairing Campo relies on.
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

// Ignores case, and the first column wins when a name repeats. The pointer leads into FLinhas, so
// it is good only until the next Carregar or Fechar.
const TAbsField *TDadosLayout::Campo(const QString &pNome) const
{
    if (FLinhas.empty())
        return nullptr;
    // The position is clamped to the rows held: with 3 rows, FAtual 5 reads row 2 and -1 reads row
    // 0, so a walk that has passed the end still sees the last row.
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
    // The value is taken before Close, while the query still stands on its row.
    const Variant r = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
    q.Close();
    return r;
}

// pConjuntos must have room for at least pSQL.size() sets. The column names come from the SQL
// text, so they are known before any set is opened.
void PrepararConjuntos(TAbsTransaction *pTransacao, const QStringList &pSQL, TConjuntoLayout *pConjuntos)
{
    for (int i = 0; i < pSQL.size(); ++i) {
        TConjuntoLayout &c = pConjuntos[i];
        c.Query = std::make_unique<TAbsQuery>(pTransacao);
        c.Query->SQL().SetText(pSQL.at(i));
        TStringList lCampos;
        pTransacao->AbsDataBase()->GetFieldsFromSQL(pSQL.at(i), lCampos);
        c.Campos.clear();
        for (int k = 0; k < lCampos.Count(); ++k)
            c.Campos << lCampos.Strings(k).toUpper();
        // CampoDosConjuntos does a binary search, which needs this sort, made after the change to
        // upper case.
        c.Campos.sort();
    }
}

// The first set that names the column decides, even when it has no rows: if sets 0 and 2 both have
// ID and set 0 is empty, the answer is null and set 2 is not tried.
const TAbsField *CampoDosConjuntos(const TConjuntoLayout *pConjuntos, int pQuantidade, const QString &pNome)
{
    const QString lNome = pNome.trimmed().toUpper();
    for (int i = 0; i < pQuantidade; ++i)
        if (std::binary_search(pConjuntos[i].Campos.cbegin(), pConjuntos[i].Campos.cend(), lNome))
            return pConjuntos[i].Dados.Campo(lNome);
    return nullptr;
}

// The names follow set by set, so one found in two sets appears twice and the whole list is not in
// sorted order.
QStringList CamposDosConjuntos(const TConjuntoLayout *pConjuntos, int pQuantidade)
{
    QStringList r;
    for (int i = 0; i < pQuantidade; ++i)
        r << pConjuntos[i].Campos;
    return r;
}

void FecharConjuntos(TConjuntoLayout *pConjuntos, int pQuantidade)
{
    for (int i = 0; i < pQuantidade; ++i) {
        // Carregar closes the query after a full read, so this catches one left open by an
        // interrupted read. A set without a statement is passed over.
        if (pConjuntos[i].Query && pConjuntos[i].Query->Active())
            pConjuntos[i].Query->Close();
        pConjuntos[i].Dados.Fechar();
    }
}

// The inner join also gives null for an order whose type has no TIPO_PEDIDO row.
Variant TipoDoPedido(TAbsTransaction *pTransacao, qint32 pPedido)
{
    TAbsQuery q(pTransacao);
    pTransacao->StartTransaction();
    try {
        q.SQL().SetText(QStringLiteral("select TP.TIPO from PEDIDO Ped inner join TIPO_PEDIDO TP on TP.ID = Ped.FK_TIPO_PEDIDO\r"
                                       "where Ped.ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(pPedido);
        q.Open();
        const Variant r = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
        q.Close();
        pTransacao->Commit();
        return r;
    } catch (...) {
        pTransacao->Rollback();
        throw;
    }
}

QString ClausulaOrdemItens(TAbsTransaction *pTransacao, qint32 pLayOut)
{
    static const char *const kOrdens[] = {"order by PIt.SEQUENCIA", "order by PR.Descricao, PIt.SEQUENCIA",
                                          "order by PRCB.CODIGO_BARRA, PR.Descricao, PIt.SEQUENCIA",
                                          "order by PR.ID, PRCB.CODIGO_BARRA, PR.Descricao, PIt.SEQUENCIA"};
    const Variant lOrdem = ConsultarValor(pTransacao, QStringLiteral("select ORDEM from LAYOUT where ID = :ID"),
                                          {{QStringLiteral("ID"), Variant(pLayOut)}});
    // A layout that is not found also takes order 0. ORDEM 1, for example, yields a line break and
    // "order by PR.Descricao, PIt.SEQUENCIA".
    const int o = lOrdem.IsNull() || lOrdem.IsEmpty() ? 0 : lOrdem.AsInteger();
    if (o < 0 || o > 3)
        throw TExceptionValidacao(QStringLiteral("Ordem dos itens não encontrada!"));
    return QLatin1Char('\r') + QString::fromLatin1(kOrdens[o]);
}

// A section listed twice comes back twice, and a layout without rows gives an empty list.
QList<int> SecoesDoLayoutOrdem(TAbsTransaction *pTransacao, qint32 pLayOut)
{
    QList<int> r;
    TAbsQuery q(pTransacao);
    q.SQL().SetText(QStringLiteral("Select * from LAYOUT_ORDEM\rWhere FK_LAYOUT = :LAYOUT\rOrder By Ordem"));
    q.ParamByName(QStringLiteral("LAYOUT")).SetAsInteger(pLayOut);
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("SECAO")).AsInteger();
    q.Close();
    return r;
}

// The set must have been through PrepararConjuntos, as its Query is used unchecked. On return the
// query is closed and the rows are in Dados.
void AbrirConjunto(TConjuntoLayout &pConjunto, const QList<QPair<QString, Variant>> &pParametros)
{
    TAbsQuery &q = *pConjunto.Query;
    for (const auto &p : pParametros)
        q.ParamByName(p.first).SetValue(p.second);
    q.Open();
    pConjunto.Dados.Carregar(q);
}

void AbrirConjuntosDoPedido(TAbsTransaction *pTransacao, qint32 pLayOut, qint32 pPedido, const QString &pSQLItens,
                            const TDadosLayout &pCabecalho, TConjuntoLayout &pItens, TConjuntoLayout &pPagamentos,
                            TConjuntoLayout &pFatura, const QList<TConjuntoLayout *> &pOutros)
{
    // The text is rebuilt from pSQLItens at each call, so a second layout's order replaces the
    // first instead of being appended to it. The columns stay the same, which keeps pItens.Campos
    // valid.
    pItens.Query->SQL().SetText(pSQLItens + ClausulaOrdemItens(pTransacao, pLayOut));
    const Variant lPedido(pPedido);
    AbrirConjunto(pItens, {{QStringLiteral("PEDIDO"), lPedido}});
    AbrirConjunto(pPagamentos, {{QStringLiteral("PEDIDO"), lPedido}, {QStringLiteral("ENTRADA_SAIDA"), Variant(0)},
                                {QStringLiteral("TIPO"), Variant(1)}});
    // The header must be loaded before this call. Without a row or a CAD_ID column, customer 0 is
    // bound.
    const TAbsField *lCad = pCabecalho.Campo(QStringLiteral("CAD_ID"));
    AbrirConjunto(pFatura, {{QStringLiteral("PEDIDO"), lPedido}, {QStringLiteral("FK_CADASTRO"), Variant(lCad ? lCad->AsInteger() : 0)}});
    for (TConjuntoLayout *c : pOutros)
        AbrirConjunto(*c, {{QStringLiteral("PEDIDO"), lPedido}});
}

// Only binds: the caller opens the statement, which must contain all six parameter names.
void ParametrosCreditoCliente(TAbsQuery &p, qint32 pCadastro)
{
    p.ParamByName(QStringLiteral("FK_CADASTRO")).SetAsInteger(pCadastro);
    p.ParamByName(QStringLiteral("CADASTRO")).SetAsInteger(pCadastro);
    p.ParamByName(QStringLiteral("SAIDA")).SetAsInteger(1);
    p.ParamByName(QStringLiteral("TIPO")).SetAsInteger(8);
    p.ParamByName(QStringLiteral("StBaixado")).SetAsInteger(2);
    p.ParamByName(QStringLiteral("StFaturado")).SetAsInteger(4);
}

void PedidoNaoEncontrado(qint32 pPedido)
{
    throw TExceptionValidacao(QStringLiteral("O Pedido, com ID :") + QString::number(pPedido) +
                              QStringLiteral(", não foi encontrado para impressão !"));
}
