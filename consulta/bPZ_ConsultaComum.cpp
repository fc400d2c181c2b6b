/*
 * Builds the party, group, phone and e-mail lookups by filling a local TConsultaGenerica with a
 * select, a filter, an order, a result field and columns, then calling Execute and turning the
 * chosen value into an integer or a text. The role lookups share one path: CondicaoPapeis turns a
 * role set into a condition, CadastroPorTipos adds the caller's own, and the long Cadastro adds
 * the status and runs the search. The e-mail lookup first calls a refresh hook, held in a static
 * that outlives the calls. A form must be fully described before Execute, since its result comes
 * from that description.
 */
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/uT_ConsultaContatosGoogle.h"

#include "Auxiliares.h"
#include "TCoresSistema.h"
#include "TDataSet.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"
#include "enums/TSysTheme.h"

namespace {

// In Delphi's mask notation the 1 after the semicolon keeps the punctuation in the text, so the
// filter value carries its dots and dash.
const QString kMascaraCPF = QStringLiteral("999.999.999-99;1; ");
// A accepts letters as well as digits, so a CNPJ is not limited to numbers here; only the two
// check positions could be told apart by the dash.
const QString kMascaraCNPJ = QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; ");
const QChar CR = QChar(13);

// Maps a role to its flag column, qualified with Cad, so a statement using the result must give
// CADASTRO that alias. A value outside the enum falls through to an empty name.
QString Papel(TCadastroTipo t)
{
    switch (t) {
    case CadTp_Empresa: return QStringLiteral("Cad.CHK_EMPRESA");
    case CadTp_Cliente: return QStringLiteral("Cad.CHK_CLIENTE");
    case CadTp_Fornecedor: return QStringLiteral("Cad.CHK_FORNECEDOR");
    case CadTp_Representante: return QStringLiteral("Cad.CHK_VENDEDOR");
    case CadTp_Funcionario: return QStringLiteral("Cad.CHK_FUNCIONARIO");
    case CadTp_Transportadora: return QStringLiteral("Cad.CHK_TRANSPORTADORA");
    case CadTp_Contabilidade: return QStringLiteral("Cad.CHK_CONTABILIDADE");
    }
    return QString();
}

}  // namespace

QString TPZ_ConsultaComum::CondicaoPapeis(const TCadastroTipos &pTipos, std::initializer_list<TCadastroTipo> pOrdem)
{
    // The conditions follow pOrdem, not the order in which the set was built, and a role in pTipos
    // that pOrdem does not list adds nothing. For Cliente and Fornecedor the result tests
    // Cad.CHK_CLIENTE or Cad.CHK_FORNECEDOR for 'S', inside one pair of parentheses.
    QString f;
    for (TCadastroTipo t : pOrdem)
        if (pTipos.Contem(t))
            TPZ_DataBase::FiltraStr(f, Papel(t), QStringLiteral("S"), false);
    // An empty role set must stay an empty text: wrapping it would give "()", which is not valid
    // SQL. An empty result therefore means no restriction by role.
    if (!f.isEmpty())
        f = QLatin1Char('(') + f + QLatin1Char(')');
    return f;
}

qint32 TPZ_ConsultaComum::ParaInteiro(const Variant &pValor)
{
    return Inteiro(pValor);
}

QString TPZ_ConsultaComum::ParaTexto(const Variant &pValor)
{
    return Texto(pValor);
}

// In each option the second argument is the field's name in the result and the third the
// expression used in the SQL, so the statement needs the alias Cad. CPF and CNPJ search the same
// column and differ in their mask alone.
void TPZ_ConsultaComum::AddFiltrosCadastro(TConsultaGenerica &c)
{
    c.AddFiltro(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cad.RAZAO_SOCIAL"),
                TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), QStringLiteral("Cad.FANTASIA"), TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Cad.ID"), TpFltr_Inteiro);
    c.AddFiltro(QStringLiteral("CPF"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"), TpFltr_ComMascara,
                kMascaraCPF);
    c.AddFiltro(QStringLiteral("CNPJ"), QStringLiteral("CNPJ_CPF"), QStringLiteral("Cad.CNPJ_CPF"), TpFltr_ComMascara,
                kMascaraCNPJ);
}

// The names here are result fields, without the table alias, so the select has to return ID,
// CNPJ_CPF, RAZAO_SOCIAL and FANTASIA under exactly these names.
void TPZ_ConsultaComum::AddColunasCadastro(TConsultaGenerica &c)
{
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 260);
}

// Returns a closure that the grid calls for a cell being painted, after this method has ended;
// that is why the arguments are captured by value. The theme is read inside the closure, so a
// change of theme shows at the next painting.
TDBGridDrawColumnCell TPZ_ConsultaComum::Destaque(const QString &pCampo, const QString &pValor, quint32 pCor,
                                                  quint32 pCorSelecionada)
{
    return [pCampo, pValor, pCor, pCorSelecionada](TCelulaConsulta &c) {
        const TCoresSistema &lCores = CoresSistemaAtual();
        const bool lDashboard = lCores.Tipo == TSysTheme_Dashboard2;
        // The test on c.Valor comes first because calling an empty function object would throw; a
        // cell without it is painted as not highlighted.
        const bool lDestacado = c.Valor && c.Valor(pCampo).AsString() == pValor;
        // Theme colours are stored BGR, as Windows keeps them.
        const auto Rgb = [](qint32 bgr) {
            // Swaps the first and third bytes and leaves green in place: 0xFF8040 gives 0x400000,
            // 0x8000 and 0xFF, which join into 0x4080FF. pCor and pCorSelecionada are already RGB
            // and must not go through this.
            return quint32(((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF));
        };
        // The highlight wins over the theme. Other rows take the theme's background under
        // Dashboard2 and plain white under the other themes.
        c.CorFundo = lDestacado ? pCor : (lDashboard ? Rgb(lCores.CorFundo) : 0xFFFFFF);
        // Selection replaces the colour chosen above, so this has to come second. Under Dashboard2
        // the read-only colour marks the selected row, because the background colour is already
        // used by the unselected ones.
        if (c.Selecionada)
            c.CorFundo = lDestacado ? pCorSelecionada : (lDashboard ? Rgb(lCores.CorReadOnly) : Rgb(lCores.CorFundo));
        c.CorFonte = 0x000000;
    };
}

// The lookup the role methods end in. pWhere may be empty and must refer to CADASTRO as Cad.
// pAtivo counts only while pListarAtivoInativo is false; otherwise no status condition is added
// and pAtivo is ignored.
qint32 TPZ_ConsultaComum::Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                   bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction,
                                   bool pListarAtivoInativo, bool pDestacarNegativado)
{
    QString lWhere = pWhere;
    // STATUS 1 stands for active and 2 for inactive. The condition is added to a copy, so the
    // caller's text stays as it was.
    if (!pListarAtivoInativo)
        TPZ_DataBase::FiltraNro(lWhere, QStringLiteral("Cad.STATUS"), pAtivo ? 1.0 : 2.0, Igual, true);
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = pTitulo;
    if (pDestacarNegativado) {
        c.SetDestacarNegativado(true);
        // NEGATIVADO comes from the party's latest CADASTRO_NEGATIVACAO row: the subquery sorts by
        // DATA_HORA descending and takes one. An OPERACAO of 0 there gives 'S'. Another value
        // gives 'N', and so does a party without rows, since comparing Null with 0 is not true and
        // the case falls to its else.
        c.vDefinicao.SQLSelect = QString(CR) + QStringLiteral("select ") + CR + QStringLiteral("  (case") + CR +
                                 QStringLiteral("    when (select first 1 n.OPERACAO OPERACAO") + CR +
                                 QStringLiteral("      from CADASTRO_NEGATIVACAO n") + CR +
                                 QStringLiteral("      where n.FK_CADASTRO = Cad.ID") + CR +
                                 QStringLiteral("      order by n.DATA_HORA desc") + CR + QStringLiteral("    ) = ") +
                                 QString::number(0) + CR + QStringLiteral("    then 'S'") + CR +
                                 QStringLiteral("    else 'N'") + CR + QStringLiteral("  end) NEGATIVADO") + CR +
                                 QStringLiteral("  ,Cad.*") + CR + QStringLiteral("from CADASTRO Cad");
        // The field name must match the alias in the select above. Both colours are the same, so a
        // highlighted row looks alike whether selected or not.
        c.FDBGridDrawColumnCell = Destaque(QStringLiteral("NEGATIVADO"), QStringLiteral("S"), 0xFF9595, 0xFF9595);
    } else {
        c.vDefinicao.SQLSelect = QStringLiteral("select Cad.* from CADASTRO Cad");
    }
    c.vDefinicao.SQLFiltro = lWhere;
    c.vDefinicao.SQLOrdem = QStringLiteral("Cad.RAZAO_SOCIAL");
    // FieldResult names the field whose value Execute hands back, here the party's key, which
    // ParaInteiro then converts.
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    AddColunasCadastro(c);
    if (pAddFiltro)
        AddFiltrosCadastro(c);
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return ParaInteiro(c.Execute(pTransaction));
}

qint32 TPZ_ConsultaComum::CadastroPorTipos(const QString &pTitulo, const TCadastroTipos &pCadastroTipos,
                                           const QString &pWhere)
{
    // The list names each of the seven roles, so no role in the set is dropped. Its order decides
    // only the order of the conditions in the SQL text.
    QString f = CondicaoPapeis(pCadastroTipos, {CadTp_Empresa, CadTp_Cliente, CadTp_Representante, CadTp_Fornecedor,
                                                CadTp_Funcionario, CadTp_Transportadora, CadTp_Contabilidade});
    // Added after the role conditions were enclosed, so pWhere restricts the whole group of roles
    // and not just the last one. With an empty role set pWhere stands alone.
    if (!pWhere.isEmpty())
        TPZ_DataBase::Filtro(f, pWhere, true);
    // The fixed arguments mean: filter options shown, no automatic query, active parties only, no
    // transaction passed, and no NEGATIVADO column.
    return Cadastro(pTitulo, f, true, false, true, nullptr, false, false);
}

qint32 TPZ_ConsultaComum::Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return CadastroPorTipos(pTitulo, pCadastroTipos, QString());
}

qint32 TPZ_ConsultaComum::Empresa()
{
    return Cadastro(QStringLiteral("Consulta de Empresa"), TCadastroTipos{CadTp_Empresa});
}

qint32 TPZ_ConsultaComum::Cliente()
{
    return Cadastro(QStringLiteral("Consulta de Cliente"), TCadastroTipos{CadTp_Cliente});
}

// Two argument values lift a restriction: 255 for pTipoVendedor lists sellers of any type, and 0
// for pEmpresa lists those of any company.
qint32 TPZ_ConsultaComum::Vendedor(quint8 pTipoVendedor, qint32 pEmpresa)
{
    QString f;
    if (pTipoVendedor != 255)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_VENDEDOR"), double(pTipoVendedor), Igual, true);
    // Sellers tied to no company stay in the list whichever company is asked for: 3 gives
    // (FK_EMPRESA is null or FK_Empresa = 3). The parentheses keep the "or" from spreading to the
    // conditions joined to it.
    if (pEmpresa != 0)
        TPZ_DataBase::Filtro(f, QStringLiteral("(FK_EMPRESA is null or FK_Empresa = ") + QString::number(pEmpresa) +
                                    QLatin1Char(')'));
    return CadastroPorTipos(QStringLiteral("Consulta de Vendedores/Representantes"), {CadTp_Representante}, f);
}

// The type always goes into the filter: unlike in Vendedor, 255 has no special meaning here. Which
// type counts as internal is the caller's decision, because the method itself fixes only the
// caption.
qint32 TPZ_ConsultaComum::VendedorInterno(qint32 pTipoVendedor)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_VENDEDOR"), double(pTipoVendedor), Igual, true);
    return CadastroPorTipos(QStringLiteral("Consulta de Vendedores/Representantes Internos"), {CadTp_Representante},
                            f);
}

// Builds the same condition as VendedorInterno and differs in the caption alone, so the caller
// must pass the code of the external type.
qint32 TPZ_ConsultaComum::VendedorExterno(qint32 pTipoVendedor)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_VENDEDOR"), double(pTipoVendedor), Igual, true);
    return CadastroPorTipos(QStringLiteral("Consulta de Vendedores/Representantes Externos"), {CadTp_Representante},
                            f);
}

// Writes the flag condition directly and calls the long Cadastro, with the same fixed arguments
// CadastroPorTipos uses. The text is enclosed just as CondicaoPapeis would return it.
qint32 TPZ_ConsultaComum::Contabilista()
{
    return Cadastro(QStringLiteral("Consulta de Contabilista"), QStringLiteral("(Cad.CHK_CONTABILIDADE = 'S')"), true,
                    false, true, nullptr, false, false);
}

// A separate form rather than a call to Cadastro, because it shows two more columns with the role
// flags. It takes no status argument: STATUS 1 is required in each search.
qint32 TPZ_ConsultaComum::FuncionarioContabilidade(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                                   bool pConsultaAutomatica)
{
    QString lWhere = pWhere;
    TPZ_DataBase::FiltraNro(lWhere, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = pTitulo;
    c.vDefinicao.SQLSelect = QStringLiteral("select Cad.* from CADASTRO Cad");
    c.vDefinicao.SQLFiltro = lWhere;
    c.vDefinicao.SQLOrdem = QStringLiteral("Cad.RAZAO_SOCIAL");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    AddColunasCadastro(c);
    // The flag columns show the stored value and need no change to the select, since Cad.* already
    // returns them.
    c.AddColuna(QStringLiteral("Contabilidade"), QStringLiteral("CHK_CONTABILIDADE"), 70);
    c.AddColuna(QStringLiteral("Funcionário"), QStringLiteral("CHK_FUNCIONARIO"), 70);
    if (pAddFiltro)
        AddFiltrosCadastro(c);
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return ParaInteiro(c.Execute(nullptr));
}

// Turns the roles into a condition and passes it to the overload above, with filter options shown
// and no automatic query.
qint32 TPZ_ConsultaComum::FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    const QString f = CondicaoPapeis(pCadastroTipos, {CadTp_Empresa, CadTp_Cliente, CadTp_Representante,
                                                      CadTp_Funcionario, CadTp_Transportadora, CadTp_Contabilidade});
    return FuncionarioContabilidade(pTitulo, f, true, false);
}

namespace {

// Shared by the group lookups. The order, the columns and the filters use ID and DESCRICAO without
// an alias, so pSelect must return both, and a join that brings in a second column of either name
// would make them ambiguous.
qint32 Grupo(const QString &pTitulo, const QString &pSelect, const QString &pFiltro)
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = pTitulo;
    c.vDefinicao.SQLSelect = pSelect;
    c.vDefinicao.SQLFiltro = pFiltro;
    c.vDefinicao.SQLOrdem = QStringLiteral("DESCRICAO");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    c.AddFiltro(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TpFltr_Inteiro);
    return TPZ_ConsultaComum::ParaInteiro(c.Execute(nullptr));
}

}  // namespace

// The empty filter lists the sales groups whatever their status, unlike EmpresasGrupo.
qint32 TPZ_ConsultaComum::VendaGrupo()
{
    return Grupo(QStringLiteral("Consulta de Grupo de Venda"),
                 QStringLiteral("select CadGr.* from CADASTRO_GRUPO_VENDA CadGr"), QString());
}

qint32 TPZ_ConsultaComum::EmpresasGrupo()
{
    QString f;
    // Restricts the list to company groups with STATUS 1.
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CadGr.STATUS"), QStringLiteral("1"), Igual, true);
    return Grupo(QStringLiteral("Consulta de Grupo de Empresas"),
                 QStringLiteral("select CadGr.* from CADASTRO_GRUPO CadGr"), f);
}

// Returns a reference to a static function object, so an assignment through it sets the hook for
// later callers. It is created at the first call, which makes it usable during the start-up of
// other static objects, and it stays empty until a function is assigned.
std::function<void()> &TConsultaContatosGoogle::AtualizarContatosGoogle()
{
    static std::function<void()> f;
    return f;
}

// Returns the chosen phone text itself, not a key, because FieldResult is DADO. A contact with
// several numbers appears once for each, and distinct removes rows equal in name, type and number.
QString TConsultaContatosGoogle::TelefoneGoogle()
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta");
    c.vDefinicao.SQLSelect = QStringLiteral("SELECT DISTINCT") + CR + QStringLiteral("master.NOME,") + CR +
                             QStringLiteral("detalhe.TIPO,") + CR + QStringLiteral("detalhe.DADO") + CR +
                             QStringLiteral("FROM EMAIL_GOOGLE_DETALHE detalhe") + CR +
                             QStringLiteral("INNER JOIN EMAIL_GOOGLE_MASTER master ON master.ID = detalhe.FK_EMAIL_GOOGLE_MASTER");
    // The detail table holds several kinds of data. TIPO 1 selects the rows shown here as phones,
    // while the e-mail lookups read TIPO 0.
    c.vDefinicao.SQLFiltro = QStringLiteral("DADO IS NOT NULL and TIPO = ") + QString::number(1);
    c.vDefinicao.SQLOrdem = QStringLiteral("NOME");
    c.vDefinicao.FieldResult = QStringLiteral("DADO");
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("NOME"), 260);
    c.AddColuna(QStringLiteral("Fone/Cel"), QStringLiteral("DADO"), 260);
    c.AddFiltro(QStringLiteral("Nome"), QStringLiteral("NOME"), QStringLiteral("NOME"), TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Fone/Cel"), QStringLiteral("DADO"), QStringLiteral("DADO"), TpFltr_Texto);
    return TPZ_ConsultaComum::ParaTexto(c.Execute(nullptr));
}

// Lists the parties and the Google contacts copied into the local tables, the
// copy refreshed first for a linked operator (by the messaging services).
QString TPZ_ConsultaComum::CadastroEMail(const QString &pWhere)
{
    // The hook may be unset, and calling an empty std::function throws, hence the test. It runs
    // before the search so that the statement reads the refreshed tables.
    if (TConsultaContatosGoogle::AtualizarContatosGoogle())
        TConsultaContatosGoogle::AtualizarContatosGoogle()();
    QString lWhere = pWhere;
    // The condition applies to the outer query, so it uses the alias TEMP, and pWhere must also
    // use the columns of the union. Google rows pass because their half returns the constant 1 as
    // STATUS.
    TPZ_DataBase::FiltraNro(lWhere, QStringLiteral("TEMP.STATUS"), 1.0, Igual, true);
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta");
    // The halves of the union must list matching columns in the same order. The 'G' prefix keeps
    // the keys apart: party 15 stays 15 while contact 15 becomes G15. Parties are listed even
    // without an address, but the exists test drops contacts with no detail row of TIPO 0. For the
    // others the subquery takes the first address in alphabetical order.
    c.vDefinicao.SQLSelect =
        QStringLiteral("SELECT distinct TEMP.* FROM (SELECT") + CR + QStringLiteral("'N' GOOGLE,") + CR +
        QStringLiteral("cad.ID ID,") + CR + QStringLiteral("cad.CNPJ_CPF,") + CR + QStringLiteral("cad.RAZAO_SOCIAL,") +
        CR + QStringLiteral("cad.E_MAIL,") + CR + QStringLiteral("cad.STATUS") + CR +
        QStringLiteral("FROM cadastro cad") + CR + QStringLiteral("UNION ALL") + CR + QStringLiteral("SELECT") + CR +
        QStringLiteral("'S' GOOGLE,") + CR + QStringLiteral("'G' || master.ID AS ID,") + CR +
        QStringLiteral("'' AS CNPJ_CPF,") + CR + QStringLiteral("master.NOME AS RAZAO_SOCIAL,") + CR +
        QStringLiteral("(SELECT FIRST 1 ed.DADO") + CR + QStringLiteral("   FROM EMAIL_GOOGLE_DETALHE ed") + CR +
        QStringLiteral("   WHERE ed.FK_EMAIL_GOOGLE_MASTER = master.ID") + CR + QStringLiteral("   AND ed.TIPO = ") +
        QString::number(0) + CR + QStringLiteral(" ORDER BY ed.DADO) AS E_MAIL,") + CR + QStringLiteral("1 AS STATUS") +
        CR + QStringLiteral("FROM EMAIL_GOOGLE_MASTER master") + CR + QStringLiteral("WHERE EXISTS (") + CR +
        QStringLiteral("SELECT 1") + CR + QStringLiteral("FROM EMAIL_GOOGLE_DETALHE ed") + CR +
        QStringLiteral("WHERE ed.FK_EMAIL_GOOGLE_MASTER = master.ID") + CR + QStringLiteral("  AND ed.TIPO = ") +
        QString::number(0) + CR + QStringLiteral(")") + CR + QStringLiteral(") AS temp");
    // E_MAIL is the result field, so the caller receives the address itself and not the key. The
    // select has to be set by now, as this call adds only the rest of the description.
    DescreverCadastroEMail(c, lWhere, QStringLiteral("E_MAIL"), false);
    return ParaTexto(c.Execute(nullptr));
}

QString TPZ_ConsultaComum::SelectCadastroEMailComGoogle()
{
    using ConsultaCatalogo::Linhas;
    // TIPO 0 marks the e-mail rows of the detail table. The same code is used in both address
    // subqueries and in the exists test, so the three agree on what an address is.
    const QString lTipo = QString::number(0);
    // A Google contact offers its first two addresses in alphabetical order.
    const auto lEmail = [&lTipo](const QString &pPrimeira, const QString &pAlias) {
        // pPrimeira opens the subquery and decides which address it takes; pAlias closes it and
        // has to bring its own trailing comma, since another column follows.
        return Linhas({pPrimeira, S(" FROM EMAIL_GOOGLE_DETALHE ed"), S(" WHERE ed.FK_EMAIL_GOOGLE_MASTER = master.ID"),
                       S("   AND ed.TIPO = ") + lTipo, S(" ORDER BY ed.DADO) AS ") + pAlias});
    };
    // COALESCE is needed because joining with Null gives Null. With addresses a and b,
    // result_email is "a,b"; with a alone it is "a,", so a reader must allow for an empty part.
    // SKIP 1 returns Null for a contact with a single address. The alternative address of a party
    // is cut to 400 characters. Column names come from the first half of the union, which is why
    // the key of the second needs no alias.
    return Linhas({S("SELECT distinct TEMP.*, (COALESCE(E_MAIL,'')||','||COALESCE(E_MAIL_ALTERNATIVO,'')) AS "
                     "result_email FROM (SELECT"),
                   S(" cad.ID,"), S("'N' AS GOOGLE,"), S(" cad.CNPJ_CPF,"), S(" cad.RAZAO_SOCIAL,"), S(" cad.E_MAIL,"),
                   S(" SUBSTRING(CAST(cad.E_MAIL_ALTERNATIVO AS VARCHAR(1000)) FROM 1 FOR 400) AS E_MAIL_ALTERNATIVO,"),
                   S(" cad.STATUS"), S(" FROM cadastro cad"), S(" UNION ALL"), S("SELECT"), S("'G'||ID,"),
                   S("'S' AS GOOGLE,"), S("'' AS CNPJ_CPF,"), S("master.NOME AS RAZAO_SOCIAL,"),
                   lEmail(S("(SELECT FIRST 1 ed.DADO"), S("E_MAIL,")),
                   lEmail(S("(SELECT FIRST 1 SKIP 1 ed.DADO"), S("E_MAIL_ALTERNATIVO,")), S("1 AS STATUS"),
                   S("FROM EMAIL_GOOGLE_MASTER master"), S("WHERE EXISTS ("), S("SELECT 1"),
                   S("FROM EMAIL_GOOGLE_DETALHE ed"), S("WHERE ed.FK_EMAIL_GOOGLE_MASTER = master.ID"),
                   S("  AND ed.TIPO = ") + lTipo, S(")"), S(") AS temp")});
}

// Expects a select that returns ID, CNPJ_CPF, RAZAO_SOCIAL, E_MAIL and GOOGLE, plus
// E_MAIL_ALTERNATIVO when pAlternativo is true. pFiltro replaces the form's filter, so the caller
// must have joined its conditions beforehand. pResultado chooses the field that Execute returns.
void TPZ_ConsultaComum::DescreverCadastroEMail(TConsultaGenerica &c, const QString &pFiltro,
                                               const QString &pResultado, bool pAlternativo)
{
    c.vDefinicao.SQLFiltro = pFiltro;
    c.vDefinicao.SQLOrdem = QStringLiteral("RAZAO_SOCIAL");
    c.vDefinicao.FieldResult = pResultado;
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("E-Mail"), QStringLiteral("E_MAIL"), 260);
    if (pAlternativo)
        c.AddColuna(QStringLiteral("E-Mail Alt"), QStringLiteral("E_MAIL_ALTERNATIVO"), 260);
    c.AddFiltro(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL"),
                TpFltr_Texto);
    c.AddFiltro(QStringLiteral("E-Mail"), QStringLiteral("E_MAIL"), QStringLiteral("E_MAIL"), TpFltr_Texto);
    // The code is filtered as text, unlike in the party lookups, because Google rows have keys
    // such as G15.
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TpFltr_Texto);
    c.AddFiltro(QStringLiteral("CPF"), QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ_CPF"), TpFltr_ComMascara,
                kMascaraCPF);
    c.AddFiltro(QStringLiteral("CNPJ"), QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ_CPF"), TpFltr_ComMascara,
                kMascaraCNPJ);
    c.SetDestacarEmailGoogle(true);
    // Rows whose GOOGLE field is 'S' are painted in a light green, and in a darker one when
    // selected.
    c.FDBGridDrawColumnCell = Destaque(QStringLiteral("GOOGLE"), QStringLiteral("S"), 0xC0DCC0, 0x6BAD6B);
}

// Offers no filter options and turns the automatic query on. The catalogue's select has to use the
// alias CAD and return ID, RAZAO_SOCIAL and LKP_VALOR. The result is the key of the chosen row;
// the balance is only displayed.
qint32 TPZ_ConsultaComum::ClienteCredito()
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("CREDITO DE CLIENTES");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.SetConsultaAutomatico(true);
    c.vDefinicao.SQLSelect = ConsultaCatalogo::SelectClienteCredito();
    c.vDefinicao.SQLOrdem = QStringLiteral("CAD.RAZAO_SOCIAL");
    c.AddColuna(QStringLiteral("Cod."), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("Nome"), QStringLiteral("RAZAO_SOCIAL"), 300);
    c.AddColuna(QStringLiteral("Saldo Credito"), QStringLiteral("LKP_VALOR"), 150);
    return ParaInteiro(c.Execute(nullptr));
}
