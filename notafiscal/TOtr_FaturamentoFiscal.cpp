/*
 * Stops billing when the fiscal registration can't support an invoice: a failed check throws
 * TExceptionValidacao with text telling the operator what to fill in. The checks only read,
 * through the caller's transaction and with the lookup cache off, so they see rows that
 * transaction has written but not committed; undoing those rows after a refusal is the caller's
 * job. ExigirCfop is the longest path: it finds both states with UfDe, lets ColunasCfop turn them
 * into an ordered list of columns, and takes the first one filled. ExigirCfopNosItens looks at
 * stored items, so it is useful only after they have been written.
 */
#include "notafiscal/TOtr_FaturamentoFiscal.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "notafiscal/LeituraNota.h"
#include "uT_TipoComumException.h"

namespace {

qint32 Int(const Variant &v)
{
    return LeituraNota::Inteiro(v);
}

QString Txt(const Variant &v)
{
    // Trimmed so that state codes and one-letter flags can be compared by plain equality even when
    // a column comes back padded with blanks.
    return LeituraNota::Texto(v).trimmed();
}

// The party's state: its main address's, else any address's.
QString UfDe(TAbsDataBase *b, TAbsTransaction *t, qint32 pCadastro)
{
    const QString lPrincipal = Txt(b->GetLookup(Variant(pCadastro), S("FK_CADASTRO"), S("CADASTRO_ENDERECO"), S("UF"),
                                                S("TIPO_ENDERECO = 0"), t, false));
    // A main address whose state is blank counts as no main address. The second lookup has no
    // condition, so with several addresses left it promises no particular one, and the result is
    // empty when none has a state.
    if (!lPrincipal.isEmpty())
        return lPrincipal;
    return Txt(b->GetLookup(Variant(pCadastro), S("FK_CADASTRO"), S("CADASTRO_ENDERECO"), S("UF"), QString(), t, false));
}

QString Direcao(const QString &pColuna)
{
    // Serves only the wording of ExigirCfop's refusal; a column not tested here reads as plain
    // interstate.
    if (pColuna == QLatin1String("FK_CFOP_ESTADUAL"))
        return S("estadual");
    if (pColuna == QLatin1String("FK_CFOP_EXTERIOR"))
        return S("de exterior");
    if (pColuna == QLatin1String("FK_CFOP_INTERESTADUAL_NC"))
        return S("interestadual para não contribuinte");
    return S("interestadual");
}

}  // namespace

QStringList TOtr_FaturamentoFiscal::ColunasCfop(const QString &pUfParte, const QString &pUfEmpresa, bool pPessoaFisica)
{
    const QString lInterestadual = pPessoaFisica ? S("FK_CFOP_INTERESTADUAL_NC") : S("FK_CFOP_INTERESTADUAL");
    // Tested before "EX", so equal states always give the in-state column, whatever kind of person
    // the party is. With the company in SP, a party in SP gives FK_CFOP_ESTADUAL, a natural person
    // in RJ gives FK_CFOP_INTERESTADUAL_NC, and a legal entity in "EX" gives FK_CFOP_EXTERIOR
    // followed by FK_CFOP_INTERESTADUAL.
    if (pUfParte == pUfEmpresa)
        return {S("FK_CFOP_ESTADUAL")};
    if (pUfParte == QLatin1String("EX"))
        return {S("FK_CFOP_EXTERIOR"), lInterestadual};
    return {lInterestadual};
}

void TOtr_FaturamentoFiscal::ExigirGrupoFiscal(TAbsDataBase *b, TAbsTransaction *t, qint32 pEmpresa)
{
    if (Int(b->GetLookup(Variant(pEmpresa), S("FK_CADASTRO"), S("CADASTRO_FISCAL"), S("FK_PRODUTO_FISCAL_GRUPO"), QString(),
                         t, false)) == 0)
        throw TExceptionValidacao(S("Empresa sem Grupo Fiscal cadastrado!\r\nPor favor, informe no cadastro da empresa o "
                                    "grupo fiscal a qual pertence."));
}

void TOtr_FaturamentoFiscal::ExigirFiscalDosProdutos(TAbsDataBase *b, TAbsTransaction *t, qint32 pEmpresa,
                                                     const QList<qint32> &pProdutos)
{
    if (pProdutos.isEmpty())
        return;
    // Read once before the loop, since all the products are checked against the same group.
    const qint32 lGrupo = Int(b->GetLookup(Variant(pEmpresa), S("FK_CADASTRO"), S("CADASTRO_FISCAL"),
                                           S("FK_PRODUTO_FISCAL_GRUPO"), QString(), t, false));
    QList<qint32> lVistos;
    for (const qint32 lProduto : pProdutos) {
        // A product sold on several lines is queried once: the list 10, 12, 10 runs two queries.
        if (lVistos.contains(lProduto))
            continue;
        lVistos << lProduto;
        // Services (kind 1) carry no ICMS frame.
        const std::vector<Variant> l = LeituraNota::Linha(
            b, t,
            S("select P.ID, P.DESCRICAO from PRODUTO P where P.ID = :P1 and coalesce(P.TIPO, 0) <> 1 and not exists "
              "(select 1 from PRODUTO_FISCAL F where F.FK_PRODUTO = P.ID and F.FK_PRODUTO_FISCAL_GRUPO = :P2)"),
            {Variant(lProduto), Variant(lGrupo)});
        // The query selects the product only when its fiscal row is missing, so a row found is the
        // failure. A service, or an ID with no PRODUTO row, returns nothing and passes.
        if (!l.empty())
            throw TExceptionValidacao(S("Produto sem tributação cadastrada para o grupo fiscal da empresa: %1 - %2."
                                        "\r\nInforme-a na aba \"Fiscal\" do cadastro do produto.")
                                          .arg(lProduto)
                                          .arg(Txt(l.at(1))));
    }
}

qint32 TOtr_FaturamentoFiscal::ExigirCfop(TAbsDataBase *b, TAbsTransaction *t, qint32 pEmpresa, qint32 pCadastro,
                                          qint32 pTipoPedido)
{
    const QString lUfEmpresa = UfDe(b, t, pEmpresa);
    const QString lUfParte = UfDe(b, t, pCadastro);
    // Must come before ColunasCfop, which would take an empty state for just another state and
    // answer with the interstate column.
    if (lUfParte.isEmpty())
        throw TExceptionValidacao(S("O cadastro %1 não tem endereço com UF: informe-o para definir o CFOP da nota.")
                                      .arg(pCadastro));
    const bool lFisica = Txt(b->GetLookup(Variant(pCadastro), S("ID"), S("CADASTRO"), S("FISICA_JURIDICA"), QString(), t,
                                          false)) == QLatin1String("F");
    const QStringList lColunas = ColunasCfop(lUfParte, lUfEmpresa, lFisica);
    // The values come back in the order of lColunas, so the loop below honours the preference. For
    // a party abroad with no foreign CFOP and 77 in the interstate column, 77 is returned.
    const std::vector<Variant> l = b->GetLookup(Variant(pTipoPedido), S("ID"), S("TIPO_PEDIDO"), lColunas, QString(), t, false);
    for (const Variant &v : l)
        if (Int(v) != 0)
            return Int(v);
    const QString lTipo = Txt(b->GetLookup(Variant(pTipoPedido), S("ID"), S("TIPO_PEDIDO"), S("DESCRICAO"), QString(), t,
                                           false));
    // Names the first column tried, the preferred one, even when a second was tried as well.
    throw TExceptionValidacao(S("O tipo de pedido %1 - %2 não tem o CFOP %3 cadastrado.\r\nInforme-o no cadastro do tipo "
                                "de pedido.")
                                  .arg(pTipoPedido)
                                  .arg(lTipo, Direcao(lColunas.first())));
}

void TOtr_FaturamentoFiscal::ExigirCfopNosItens(TAbsDataBase *b, TAbsTransaction *t, const QList<qint32> &pNotas)
{
    // Stops at the first invoice with a faulty item and reports one item of it; the query sets no
    // order, so that need not be the lowest sequence.
    for (const qint32 lNota : pNotas) {
        const std::vector<Variant> l = LeituraNota::Linha(
            b, t,
            S("select first 1 I.SEQUENCIA, I.FK_PRODUTO from NOTA_FISCAL_ITEM I where I.FK_NOTA_FISCAL = :P1 and "
              "I.FK_CFOP is null"),
            {Variant(lNota)});
        if (!l.empty())
            throw TExceptionValidacao(S("O item %1 (produto %2) ficaria sem CFOP na nota.\r\nConfira os CFOPs do tipo "
                                        "de pedido.")
                                          .arg(Int(l.at(0)))
                                          .arg(Int(l.at(1))));
    }
}
