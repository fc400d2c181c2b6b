/*
 * Describes each lookup as nested lists (caption, select, filter, order and result field, then
 * columns, then filter options) and hands them to the ConsultaCatalogo helpers. Most methods pass
 * everything to Executar in one call and convert the value it returns. CEP and TalaoCheque need a
 * step between description and search, so they fill a form of their own with Preencher and call
 * Execute themselves. The conditions given by callers go into the SQL as text, so they must use
 * the aliases of the statement they join.
 */
#include "consulta/bPZ_ConsultaComum.h"

#include <memory>

#include "TAbsTransaction.h"
#include "TBaseDadosCEP.h"
#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

// Municipalities, countries and postal codes; current accounts, PIX settings and
// issued cheques; print layouts and stored e-mail addresses.

using namespace ConsultaCatalogo;

// An empty pOrder falls back to sorting by MUNICIPIO. The value returned is CODIGO_MUNICIPIO, not
// a row key.
qint32 TPZ_ConsultaComum::Municipios(const QString &pWhere, bool pConsultaAutomatica, const QString &pOrder)
{
    return Inteiro(Executar({"Consulta de Município", "select * from UF_MUNICIPIO_IBGE", pWhere,
                             pOrder.isEmpty() ? QStringLiteral("MUNICIPIO") : pOrder, "CODIGO_MUNICIPIO"},
                            {{"Código", "CODIGO_MUNICIPIO", 80}, {"Município", "MUNICIPIO", 300}, {"UF", "UF", 50}},
                            {{"Município", "MUNICIPIO", "MUNICIPIO", TpFltr_Texto},
                             {"UF", "UF", "UF", TpFltr_Texto},
                             {"Código", "CODIGO_MUNICIPIO", "CODIGO_MUNICIPIO", TpFltr_Inteiro}},
                            pConsultaAutomatica));
}

// The result is the country's CODIGO, so callers should store and compare that code.
qint32 TPZ_ConsultaComum::Paises(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Paises", "select * from PAISES", pWhere, "DESCRICAO", "CODIGO"},
                            {{"Código", "CODIGO", 80}, {"Nome", "DESCRICAO", 300}},
                            {{"Nome", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"Código", "CODIGO", "CODIGO", TpFltr_Inteiro}}));
}

// The directory is a database of its own: the search runs there, on a form built
// for this call only, so nothing cached keeps the directory's connection.
QString TPZ_ConsultaComum::CEP(const QString &pWhere)
{
    TBaseDadosCEP *lDiretorio = TBaseDadosCEP::BD();
    // Checked before a form is built. The exception separates a missing directory from an operator
    // who leaves without choosing, which gives an empty text.
    if (!lDiretorio->Connected())
        throw TExceptionValidacao(QStringLiteral("A base de CEP não está configurada: informe CEP_IP e CEP_PATH da "
                                                 "base no Zelnar.ini."));
    TConsultaGenerica c;
    // The directory comes in two table layouts, each with its own statement. Both return the
    // postal code as CEP, so the result field is the same, but the aliases differ: pWhere must use
    // a for the new layout and MN, loc or BAI for the other.
    if (lDiretorio->BaseNova()) {
        Preencher(c,
                  {"Consulta CEP",
                   Linhas({"SELECT a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, a.LOGRADOURO_COMPLETO, a.CEP, "
                           "a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA",
                           "FROM CEPS a"}),
                   pWhere, QString(), "CEP"},
                  {{"CEP", "CEP", 100},
                   {"Logradouro", "LOGRADOURO_COMPLETO", 300},
                   {"Bairro", "BAIRRO", 250},
                   {"Cidade", "CIDADE", 250},
                   {"UF", "UF", 50}},
                  {{"CEP", "CEP", "a.CEP", TpFltr_Texto},
                   {"Logradouro", "LOGRADOURO_COMPLETO", "a.LOGRADOURO_COMPLETO", TpFltr_Texto},
                   {"Cidade", "CIDADE", "a.CIDADE", TpFltr_Texto}});
    } else {
        // Street, city and district names are all called NOME in their own tables, so the select
        // renames them. The columns use the new names, while the filters use the original
        // expressions, such as MN.NOME, because a where clause cannot refer to a select alias.
        Preencher(c,
                  {"Consulta CEP",
                   Linhas({"select MN.CEP CEP, MN.NOME NOME_RUA, loc.NOME NOME_CIDADE, loc.UF UF, BAI.NOME BAIRRO",
                           "from MAIN mn", "inner join localidades loc on (mn.localidade = loc.codigo)",
                           "inner join bairros bai on (bai.codigo = (MN.codigo_bairro_ini + MN.codigo_bairro_fim )) and "
                           "(bai.localidade = loc.codigo)"}),
                   pWhere, "MN.NOME", "CEP"},
                  {{"CEP", "CEP", 100},
                   {"Nome", "NOME_RUA", 300},
                   {"Bairro", "BAIRRO", 150},
                   {"Cidade", "NOME_CIDADE", 300},
                   {"UF", "UF", 50}},
                  {{"CEP", "CEP", "MN.CEP", TpFltr_Texto},
                   {"Rua", "NOME_RUA", "MN.NOME", TpFltr_Texto},
                   {"Cidade", "NOME_CIDADE", "loc.NOME", TpFltr_Texto}});
    }
    // Must precede Execute: the form has to use the same database as the transaction created next.
    c.SetBaseDados(lDiretorio);
    // Owned here and lent to Execute as a plain pointer. It is declared after the form, so it is
    // destroyed first, and only once the result has been converted to a text.
    const std::unique_ptr<TAbsTransaction> lTrans(lDiretorio->GetNewAbsTransaction());
    return Texto(c.Execute(lTrans.get()));
}

// pImprimeBoleto takes no part: every caller passes False.
qint32 TPZ_ConsultaComum::ContaCorrente(qint32 pEmpresaID, const TCtaCorrenteTipos &pTipos, bool, bool pStatus,
                                        bool pPix)
{
    QString f;
    // Each type in the set adds one alternative joined with "or", in this fixed order. An empty
    // set adds no condition, so accounts of any type are listed.
    for (TCtaCorrenteTipo t : {CCTp_Banco, CCTp_Caixa, CCTp_Cheque})
        if (pTipos.Contem(t))
            TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_CONTA"), double(t), Igual, false);
    if (pStatus)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("STATUS"), 0.0, Igual, true);
    // Enclosed before more conditions are added, so that the "and" of the following steps applies
    // to the whole group. An empty text is left alone, since "()" would break the statement.
    if (!f.isEmpty())
        f = QLatin1Char('(') + f + QLatin1Char(')');
    // Only accounts with an active PIX configuration used for charging.
    if (pPix)
        TPZ_DataBase::Filtro(f,
                             QStringLiteral("(exists(select p.id from SYS_CONFIG_PIX p where p.fk_conta_corrente = CC.ID "
                                            "AND P.UTILIZA_PIX_COBRANCA = 'S' AND P.status = ") +
                                 QString::number(0) + QStringLiteral("))"),
                             true);
    // A pEmpresaID of 0 adds no company condition.
    if (pEmpresaID != 0)
        TPZ_DataBase::Filtro(f,
                             QStringLiteral("(FK_EMPRESA = ") + QString::number(pEmpresaID) + QStringLiteral(")") +
                                 QStringLiteral(" or ") + QStringLiteral("(FK_EMPRESA Is Null)"),
                             true);
    // Only active accounts are ever listed.
    const QString lAtivas = QStringLiteral("CC.STATUS =") + QString::number(0);
    // The status comes first and the rest follows after "and". With nothing else asked for, the
    // filter is just CC.STATUS =0; the test avoids an "and" with nothing behind it.
    f = f.trimmed().isEmpty() ? lAtivas : lAtivas + QStringLiteral(" and ") + f;
    // NUMERO_CONTA joins number and digit for display, so 12345 and 6 show as 12345-6. If either
    // is Null, the joined text is Null too.
    return Inteiro(Executar({"Consulta da Conta Corrente",
                             "select CC.*,CC.NUMERO||'-'||CC.DIGITO_NUMERO NUMERO_CONTA from CONTA_CORRENTE CC", f,
                             "CC.DESCRICAO", "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Número", "NUMERO_CONTA", 100}},
                            {{"Descrição", "DESCRICAO", "CC.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "CC.ID", TpFltr_Inteiro}}));
}

// The left join keeps settings that have no bank. pWhere is enclosed so that an "or" inside it
// stays together when the search adds conditions. ID is qualified in its filter because banco has
// an id as well.
qint32 TPZ_ConsultaComum::ConfigPix(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Configuração PIX",
                             "select pix.ID,pix.PIX_KEY, (bc.DESCRICAO) BANCO from SYS_CONFIG_PIX pix left join banco bc "
                             "on bc.id = pix.fk_banco",
                             pWhere.isEmpty() ? QString() : QLatin1Char('(') + pWhere + QLatin1Char(')'), "PIX_KEY", "ID"},
                            {{"Código", "ID", 53}, {"Chave Pix", "PIX_KEY", 260}, {"Banco", "BANCO", 260}},
                            {{"Chave", "PIX_KEY", "PIX_KEY", TpFltr_Texto}, {"Código", "ID", "pix.ID", TpFltr_Inteiro}}));
}

// Lists the settings of one current account, or of any account when pContaCorrente is 0. The alias
// CC here means SYS_CONFIG_PIX, not the account table as in ContaCorrente.
qint32 TPZ_ConsultaComum::ConfiguracaoPix(qint32 pContaCorrente)
{
    QString f;
    if (pContaCorrente != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("FK_CONTA_CORRENTE"), double(pContaCorrente), Igual, true);
    return Inteiro(Executar({"Consulta de Configuração PIX", "select CC.* from SYS_CONFIG_PIX CC", f, "CC.PIX_KEY", "ID"},
                            {{"Código", "ID", 53}, {"Chave Pix", "PIX_KEY", 400}},
                            {{"Chave Pix", "PIX_KEY", "CC.PIX_KEY", TpFltr_Texto},
                             {"Código", "ID", "CC.ID", TpFltr_Inteiro}}));
}

// The inner joins reach the account through the cheque book, so a cheque without either is not
// listed, while a missing bank merely leaves its column blank. The key returned is the cheque's
// own ID, which comes from C.*.
qint32 TPZ_ConsultaComum::TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Cheque Emitido",
               Linhas({"select C.*, (B.DESCRICAO) BANCO, (CC.NUMERO||'-'||CC.DIGITO_NUMERO)CONTA",
                       "from TALAO_CHEQUE C", "inner join TALAO T on (T.ID = C.FK_TALAO)",
                       "inner join CONTA_CORRENTE CC on (CC.ID = T.FK_CONTA_CORRENTE)",
                       "left join BANCO B on (B.ID = CC.FK_BANCO)"}),
               pWhere, "NUMERO", "ID"},
              {{"Banco", "BANCO", 120},
               {"C/C", "CONTA", 80},
               {"Nro.", "NUMERO", 70},
               {"Nominal", "NOMINAL", 250},
               {"Dt. Venc.", "DATA_VENCTO", 100},
               {"VALOR", "VALOR", 100}});
    // The number is qualified with C because CONTA_CORRENTE also has a NUMERO. With pFiltro false
    // the form gets no filter options.
    if (pFiltro)
        AddFiltros(c, {{"Nominal", "NOMINAL", "C.NOMINAL", TpFltr_Texto}, {"Numero", "NUMERO", "C.NUMERO", TpFltr_Inteiro}});
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

// Writes the enum's ordinal into the condition, so an ordinal of 3 gives TIPO = 3. The ordinals
// must therefore match the values stored in LAYOUT, and reordering the enum would change what is
// found.
qint32 TPZ_ConsultaComum::LayOut(TLayOutTipo pTipo)
{
    return LayOut(QStringLiteral("TIPO = ") + QString::number(int(pTipo)));
}

// Registro needs only the names of the description and key fields instead of full lists of columns
// and filters.
qint32 TPZ_ConsultaComum::LayOut(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de LayOut", "select * from LAYOUT", pWhere, "DESCRICAO", "ID"}, "DESCRICAO", "ID"));
}

namespace {
// Shared by the two e-mail account lookups, which differ only in pWhere. It returns the account's
// ID, not its address.
qint32 ContasDeEMail(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de E-Mails", "select * from EMAIL", pWhere, "NOME", "ID"},
                            {{"Código", "ID", 50}, {"Nome", "NOME", 200}, {"E-Mail", "EMAIL", 260}},
                            {{"Nome", "NOME", "NOME", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}}));
}
}  // namespace

qint32 TPZ_ConsultaComum::EMail()
{
    return ContasDeEMail(QString());
}

qint32 TPZ_ConsultaComum::EMailDoUsuario(qint32 pUsuario)
{
    // For user 7 this gives (( FK_SYS_USUARIO = 7 ) or ( FK_SYS_USUARIO is null )). The outer
    // parentheses keep both alternatives together if the search adds a condition of its own.
    return ContasDeEMail(
        QStringLiteral("(( FK_SYS_USUARIO = %1 )  or  ( FK_SYS_USUARIO is null ))").arg(pUsuario));
}
