/*
 * Builds the searches for parties, addresses and vehicles and returns the key of the chosen row. A
 * search either adds its conditions to the caller's filter and goes through Cadastro to
 * TPZ_ConsultaComum, or fills a TConsultaGenerica itself. In the second case the definition,
 * columns, filters and automatic flag must be set before Execute, which runs the search and
 * returns the column named in FieldResult. The GetText methods at the end stand apart: they
 * replace a stored code with a word when a field is displayed.
 */
#include "consulta/bPZ_Consulta.h"

#include "Auxiliares.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

namespace {

// Breaks the SQL text into lines. To the database it is plain white space, so it also separates
// the words on either side of it.
const QChar CR = QChar(13);

// Sets what the CADASTRO searches have in common. The order is on Cad.RAZAO_SOCIAL and the result
// is ID, so pSelect must give CADASTRO the alias Cad and return a column called ID.
void DefinicaoCadastro(TConsultaGenerica &c, const QString &pTitulo, const QString &pSelect, const QString &pFiltro)
{
    c.vDefinicao.FormCaption = pTitulo;
    c.vDefinicao.SQLSelect = pSelect;
    c.vDefinicao.SQLFiltro = pFiltro;
    c.vDefinicao.SQLOrdem = QStringLiteral("Cad.RAZAO_SOCIAL");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
}

// " <sep>" + column, left out when the column is null or empty (or 0 for a number).
QString Pedaco(const QString &pColuna, const QString &pSeparador, bool pNumero = false)
{
    // Joining a null with || gives null in SQL, so one missing column would blank a whole address.
    // The case expression puts '' in its place and drops the separator with it. For CadEnd.NUMERO
    // with ", " the value 10 gives ", 10", and null or 0 gives ''.
    QString lTeste = QStringLiteral("(case when ( (%1 is Null)or(%1 ='') ) ").arg(pColuna);
    if (pNumero)
        lTeste = QStringLiteral("(case when ( (%1 is Null)or(%1 = 0) ) ").arg(pColuna);
    // Both arguments are filled in by a single arg call, so a percent sign in the separator is not
    // taken for a placeholder. The separator lands inside an SQL string and must not contain a
    // single quote.
    return lTeste + CR + QStringLiteral("  then '' Else ('%1'||%2)End )").arg(pSeparador, pColuna);
}

}  // namespace

// The searches below that need no select of their own end here, so a change to this call reaches
// companies, customers, suppliers, employees, technicians, and the first carrier search.
qint32 TPZ_Consulta::Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica,
                              bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
                              bool pDestacarNegativado)
{
    return TPZ_ConsultaComum::Cadastro(pTitulo, pWhere, pAddFiltro, pConsultaAutomatica, pAtivo, pTransaction,
                                       pListarAtivoInativo, pDestacarNegativado);
}

qint32 TPZ_Consulta::Vendedor(quint8 pTipoVendedor, qint32 pEmpresa)
{
    return TPZ_ConsultaComum::Vendedor(pTipoVendedor, pEmpresa);
}

qint32 TPZ_Consulta::VendedorInterno()
{
    return TPZ_ConsultaComum::VendedorInterno(0);
}

qint32 TPZ_Consulta::VendedorExterno()
{
    return TPZ_ConsultaComum::VendedorExterno(1);
}

qint32 TPZ_Consulta::Representante()
{
    return TPZ_ConsultaComum::Vendedor(VendTp_Externo, 0);
}

qint32 TPZ_Consulta::Empresa(const QString &pWhere, bool pAddFiltro)
{
    QString f = pWhere;
    // The condition is added to a copy, as pWhere is const and belongs to the caller.
    TPZ_DataBase::FiltraStr(f, QStringLiteral("Cad.CHK_EMPRESA"), QStringLiteral("S"), true);
    return Cadastro(QStringLiteral("Consulta de Empresa"), f, pAddFiltro, false, true, nullptr, false, false);
}

// Same search and title as Empresa, but it runs in the caller's transaction instead of passing a
// null one.
qint32 TPZ_Consulta::Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraStr(f, QStringLiteral("Cad.CHK_EMPRESA"), QStringLiteral("S"), true);
    return Cadastro(QStringLiteral("Consulta de Empresa"), f, pAddFiltro, false, true, pTransaction, false, false);
}

qint32 TPZ_Consulta::Cliente(const QString &pWhere, bool pAtivo, bool pListarAtivoInativo, bool pDestacarNegativado,
                             const QString &pTitulo)
{
    QString f = pWhere;
    TPZ_DataBase::Filtro(f, QStringLiteral("Cad.CHK_CLIENTE = 'S'"), true);
    // A title of blanks counts as missing. One that has text is used as given, untrimmed.
    const QString lTitulo = pTitulo.trimmed().isEmpty() ? QStringLiteral("Consulta de Cliente") : pTitulo;
    return Cadastro(lTitulo, f, true, false, pAtivo, nullptr, pListarAtivoInativo, pDestacarNegativado);
}

qint32 TPZ_Consulta::Fornecedor(const QString &pWhere, bool pAtivo)
{
    QString f = pWhere;
    TPZ_DataBase::Filtro(f, QStringLiteral("Cad.CHK_FORNECEDOR = 'S'"), true);
    // With pAtivo false the search narrows to Status 2 rather than dropping the status condition.
    // With true no condition is added here and the flag is left to Cadastro.
    if (!pAtivo)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.Status"), 2.0, Igual, true);
    return Cadastro(QStringLiteral("Consulta de Fornecedor"), f, true, false, pAtivo, nullptr, false, false);
}

qint32 TPZ_Consulta::Funcionario(const QString &pWhere)
{
    QString f = pWhere;
    // The joining word goes in only when there is something before it; with an empty pWhere the
    // filter is just CHK_FUNCIONARIO = 'S'. The caller's text gets no parentheses, and AND binds
    // tighter than OR, so a pWhere containing "or" must bring its own.
    if (!f.isEmpty())
        f += QStringLiteral(" AND ");
    f += QStringLiteral("CHK_FUNCIONARIO = ") + QStringLiteral("'S'");
    return Cadastro(QStringLiteral("Consulta de Funcionário"), f, true, false, true, nullptr, false, false);
}

// Adds its flag and hands over to Funcionario, so a row needs both flags: an empty pWhere becomes
// CHK_TECNICO = 'S' AND CHK_FUNCIONARIO = 'S'. The window also carries the employee title.
qint32 TPZ_Consulta::Tecnico(const QString &pWhere)
{
    QString f = pWhere;
    if (!f.isEmpty())
        f += QStringLiteral(" And ");
    f += QStringLiteral("CHK_TECNICO = ") + QStringLiteral("'S'");
    return Funcionario(f);
}

qint32 TPZ_Consulta::Transportadora(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraStr(f, QStringLiteral("Cad.CHK_TRANSPORTADORA"), QStringLiteral("S"), true);
    return Cadastro(QStringLiteral("Consulta de Transportadora"), f, pAddFiltro, pConsultaAutomatica, true, nullptr,
                    false, false);
}

namespace {

// Shared by the two carrier searches below. They don't go through Cadastro, so the status
// condition has to be added here along with the carrier flag.
QString CondicaoTransportadora(const QString &pWhere)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    TPZ_DataBase::FiltraStr(f, QStringLiteral("Cad.CHK_TRANSPORTADORA"), QStringLiteral("S"), true);
    return f;
}

}  // namespace

// Joins the addresses so that the phone filter has a column to work on. A carrier with three
// addresses gives three joined rows; since just the columns of Cad are selected, distinct folds
// them back into one.
qint32 TPZ_Consulta::Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    DefinicaoCadastro(c, QStringLiteral("Consulta de Transportadora"),
                      QStringLiteral("select distinct") + CR + QStringLiteral(" Cad.*") + CR +
                          QStringLiteral("from CADASTRO Cad") + CR +
                          QStringLiteral("left join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = Cad.ID)"),
                      CondicaoTransportadora(pWhere));
    TPZ_ConsultaComum::AddColunasCadastro(c);
    if (pAddFiltro) {
        TPZ_ConsultaComum::AddFiltrosCadastro(c);
        // CadEnd.FONE is not in the select list and is reachable only through the join, so this
        // filter depends on the alias CadEnd.
        c.AddFiltro(QStringLiteral("Fone"), QStringLiteral("FONE"), QStringLiteral("CadEnd.FONE"), TpFltr_ComMascara,
                    QStringLiteral("!(99) 9999-9999;1; "));
    }
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

// Shows phone and full address in the list itself, so the address columns are part of the select.
// The join is limited to address type 0 to keep other address types from adding rows for the same
// carrier.
qint32 TPZ_Consulta::Transportadora3(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    // Each piece brings its own separator, so absent parts leave no stray commas. With TIPO "Rua",
    // LOGRADOURO "Sol", NUMERO 10, no COMPLEMENTO, BAIRRO "Centro" and CIDADE "Natal" the text is
    // "Rua Sol, 10, Centro - Natal".
    const QString lEndereco = QStringLiteral("coalesce(CadEnd.TIPO,'')||") + CR +
                              Pedaco(QStringLiteral("CadEnd.LOGRADOURO"), QStringLiteral(" ")) + QStringLiteral("||") +
                              CR + Pedaco(QStringLiteral("CadEnd.NUMERO"), QStringLiteral(", "), true) +
                              QStringLiteral("||") + CR +
                              Pedaco(QStringLiteral("CadEnd.COMPLEMENTO"), QStringLiteral(", ")) +
                              QStringLiteral("||") + CR + Pedaco(QStringLiteral("CadEnd.BAIRRO"), QStringLiteral(", ")) +
                              QStringLiteral("||") + CR + Pedaco(QStringLiteral("CadEnd.CIDADE"), QStringLiteral(" - "));
    // The address type is tested in the join condition, not in the filter. A carrier without such
    // an address therefore still appears, with an empty phone; the same test in the filter would
    // drop it.
    DefinicaoCadastro(c, QStringLiteral("Consulta de Transportadora"),
                      QStringLiteral("select distinct") + CR + QStringLiteral(" Cad.*, CadEnd.FONE,") + CR + QLatin1Char('(') +
                          lEndereco + QStringLiteral(") LKP_CADENDERECO") + CR + QStringLiteral("from CADASTRO Cad") +
                          CR +
                          QStringLiteral("left join CADASTRO_ENDERECO CadEnd on ( (CadEnd.FK_CADASTRO = Cad.ID) and "
                                         "(CADEND.TIPO_ENDERECO = ") +
                          QString::number(0) + QStringLiteral("))"),
                      CondicaoTransportadora(pWhere));
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    c.AddColuna(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 250);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 250);
    c.AddColuna(QStringLiteral("Telefone"), QStringLiteral("FONE"), 100);
    // The field name must match the alias given to the address expression in the select.
    c.AddColuna(QStringLiteral("Endereço"), QStringLiteral("LKP_CADENDERECO"), 390);
    if (pAddFiltro)
        TPZ_ConsultaComum::AddFiltrosCadastro(c);
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::ClientePorContabilista(qint32 pContabilista)
{
    QString f;
    // With 0 no condition is added and the search is not limited to one accountant.
    if (pContabilista != 0)
        TPZ_DataBase::Filtro(f, QStringLiteral("FK_CONTABILISTA = ") + QString::number(pContabilista), true);
    return Cadastro(QStringLiteral("Consulta de Empresas"), f, true, false, true, nullptr, false, false);
}

qint32 TPZ_Consulta::ClienteFornecedor(const QString &pWhere)
{
    TConsultaGenerica c;
    // The two flags are in parentheses because more conditions follow. Without them the status
    // test would apply to the customer flag alone, and suppliers of another status would appear.
    QString f = QStringLiteral("(Cad.CHK_FORNECEDOR = 'S' or Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = ") +
                QString::number(1) + QLatin1Char(')');
    // The caller's condition comes last and gets no parentheses, so one that contains "or" must
    // bring its own. Blank text is skipped, as it would leave a dangling "and".
    if (!pWhere.trimmed().isEmpty())
        f += QStringLiteral(" and ") + pWhere;
    DefinicaoCadastro(c, QStringLiteral("Consulta de Cliente/Fornecedor"), QStringLiteral("select Cad.* from CADASTRO Cad"),
                      f);
    TPZ_ConsultaComum::AddColunasCadastro(c);
    TPZ_ConsultaComum::AddFiltrosCadastro(c);
    return Inteiro(c.Execute(nullptr));
}

namespace {

// Serves both address searches. pMod2 changes the select and the column layout; the conditions,
// the order and the returned ID are the same in both.
qint32 ClientePorEnderecoDe(const QString &pWhere, bool pConsultaAutomatica, bool pMod2)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    TPZ_DataBase::Filtro(f, QStringLiteral("Cad.CHK_CLIENTE = 'S'"), true);
    TConsultaGenerica c;
    // The address type is tested in the join, so a customer without an address of type 0 stays in
    // the list. The street has no fallback, so LKP_CADENDERECO is null for that customer.
    DefinicaoCadastro(
        c, QStringLiteral("Consulta de Clientes"),
        QStringLiteral("select distinct") + CR + QStringLiteral(" Cad.*,") + CR +
            QStringLiteral("  (coalesce(CadEnd.TIPO, '')||' '||CadEnd.LOGRADOURO||") + CR +
            QStringLiteral("  (case when ((CadEnd.NUMERO is null) or (CadEnd.NUMERO = 0))") + CR +
            QStringLiteral("        then '' else (', '||CadEnd.NUMERO) end)||") + CR +
            QStringLiteral("   ' - ' || CadEnd.CIDADE)LKP_CADENDERECO,") + CR + QStringLiteral(" CadEnd.FONE") +
            (pMod2 ? QStringLiteral(",") + CR + QStringLiteral(" CadEnd.CELULAR") : QString()) + CR +
            QStringLiteral("from CADASTRO Cad") + CR +
            QStringLiteral("left join CADASTRO_ENDERECO CadEnd on ( (CadEnd.FK_CADASTRO = Cad.ID) and "
                           "(CADEND.TIPO_ENDERECO = ") +
            QString::number(0) + QStringLiteral("))"),
        f);
    // This layout leads with the address and has no code column. The search still returns ID,
    // because Cad.* brings it into the select whether or not it is shown.
    if (pMod2) {
        c.AddColuna(QStringLiteral("Endereço"), QStringLiteral("LKP_CADENDERECO"), 290);
        c.AddColuna(QStringLiteral("Telefone"), QStringLiteral("FONE"), 100);
        c.AddColuna(QStringLiteral("Nome"), QStringLiteral("RAZAO_SOCIAL"), 260);
    } else {
        c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
        c.AddColuna(QStringLiteral("Nome"), QStringLiteral("RAZAO_SOCIAL"), 260);
        c.AddColuna(QStringLiteral("Telefone"), QStringLiteral("FONE"), 100);
        c.AddColuna(QStringLiteral("Endereço"), QStringLiteral("LKP_CADENDERECO"), 290);
    }
    // An automatic search gets no filter fields here; the caller narrows it through pWhere.
    if (!pConsultaAutomatica)
        TPZ_ConsultaComum::AddFiltrosCadastro(c);
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

}  // namespace

qint32 TPZ_Consulta::ClientePorEndereco(const QString &pWhere, bool pConsultaAutomatica)
{
    return ClientePorEnderecoDe(pWhere, pConsultaAutomatica, false);
}

qint32 TPZ_Consulta::ClientePorEnderecoMod2(const QString &pWhere, bool pConsultaAutomatica)
{
    return ClientePorEnderecoDe(pWhere, pConsultaAutomatica, true);
}

// The filter on the state EX needs the address, hence the inner join: a party without an address
// of type 0 can't appear. Joining one address type also keeps the others from repeating the row,
// since there is no distinct.
qint32 TPZ_Consulta::FornecedorExterno(const QString &pWhere)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    TPZ_DataBase::FiltraStr(f, QStringLiteral("CEnd.UF"), QStringLiteral("EX"), IgualA, true);
    TConsultaGenerica c;
    DefinicaoCadastro(c,
                      QStringLiteral("EXPORTADORES - Selecione um Exportador e clique [ENTER], ou clique [ESC] para "
                                     "cadastrar um novo."),
                      QStringLiteral("select Cad.*, CEnd.PAIS from CADASTRO Cad") + CR +
                          QStringLiteral("inner join CADASTRO_ENDERECO CEnd on ( (Cad.ID = CEnd.FK_CADASTRO) and "
                                         "(CEnd.TIPO_ENDERECO = 0) )"),
                      f);
    c.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 260);
    c.AddColuna(QStringLiteral("Pais"), QStringLiteral("PAIS"), 260);
    // The search runs at once, as no filter fields are added. The title mentions registering a new
    // exporter, but this method does no more than return the result of the search.
    c.SetConsultaAutomatico(true);
    return Inteiro(c.Execute(nullptr));
}

// Finds employers through the credit records that name them in FK_EMPREGO. Ten customers working
// for the same company give ten joined rows, which distinct reduces to one. The agreement flag is
// part of the join condition, so no separate filter is set.
qint32 TPZ_Consulta::EmpresaConveniada()
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de Empresas Conveniadas");
    c.vDefinicao.SQLSelect = QStringLiteral("select distinct Cad.ID,") + CR + QStringLiteral("Cad.RAZAO_SOCIAL, ") + CR +
                             QStringLiteral("Cad.FANTASIA ") + CR + QStringLiteral("from CADASTRO Cad") + CR +
                             QStringLiteral(" inner join CADASTRO_CREDIARIO CC on (CC.FK_EMPREGO = Cad.ID and "
                                            "CC.EMPRESA_CONVENIADA = 'S')");
    c.vDefinicao.SQLOrdem = QStringLiteral("RAZAO_SOCIAL");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Razao Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    c.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 260);
    c.AddFiltro(QStringLiteral("Razao social"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cad.RAZAO_SOCIAL"),
                TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), QStringLiteral("Cad.FANTASIA"), TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("Cad.ID"), TpFltr_Inteiro);
    return Inteiro(c.Execute(nullptr));
}

// The inner join leaves out sellers who have no row in SYS_USUARIO. The result is a Variant
// because the caller picks the column, which may be text; pFieldResult must name a column of Cad
// or the user's NOME.
Variant TPZ_Consulta::VendedorComLogin(qint32 pEmpresa, const QString &pFieldResult)
{
    QString f;
    TPZ_DataBase::FiltraStr(f, QStringLiteral("Cad.CHK_VENDEDOR"), QStringLiteral("S"), true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    // A seller tied to no company passes for every company: pEmpresa 3 gives "(FK_EMPRESA is null
    // or FK_Empresa = 3)". The parentheses keep the "or" from loosening the conditions before it.
    // With 0 the company is not tested.
    if (pEmpresa != 0)
        TPZ_DataBase::Filtro(f, QStringLiteral("(FK_EMPRESA is null or FK_Empresa = ") + QString::number(pEmpresa) +
                                    QLatin1Char(')'));
    TConsultaGenerica c;
    DefinicaoCadastro(c, QStringLiteral("Consulta de Garçom"),
                      QStringLiteral("select Cad.*, Usu.NOME from CADASTRO Cad") + CR +
                          QStringLiteral("inner join SYS_USUARIO USU on (CAD.ID = USU.FK_FUNCIONARIO)"),
                      f);
    // Must follow DefinicaoCadastro, which has just set this to ID.
    c.vDefinicao.FieldResult = pFieldResult;
    TPZ_ConsultaComum::AddColunasCadastro(c);
    TPZ_ConsultaComum::AddFiltrosCadastro(c);
    const Variant r = c.Execute(nullptr);
    // A null result becomes 0, so the caller gets 0 for no choice even when it asked for a text
    // column.
    if (r.IsNull())
        return Variant(0);
    return r;
}

// Lists the CNPJs for one party by joining five selects: those released for it, its own, those
// released for satellites of its group in two pairs of replicator tables, and those of the other
// parties in its group. The last three leave out the party itself and require status 1.
QString TPZ_Consulta::CNPJLiberado(qint32 pCadastroID)
{
    const QString n = QString::number(pCadastroID);
    const QString lAtivo = QString::number(1);
    // Builds the satellite select for one pair of tables. An empty suffix reads
    // REPLICADOR_SATELITE and REPLICADOR_CENTRAL, and "_ESP" reads the pair with that ending; both
    // names take the same suffix because the satellite's key points into the central table. A
    // party with no group finds nothing here, as a comparison with null is not true.
    const auto Satelites = [&](const QString &pSufixo) {
        return QStringLiteral("select") + CR + QStringLiteral("  CL.CNPJ") + CR +
               QStringLiteral("FROM CADASTRO_CNPJ_LIBERADO CL") + CR +
               QStringLiteral("INNER JOIN CADASTRO C ON (C.ID = CL.FK_CADASTRO AND C.ID <> ") + n +
               QStringLiteral(" AND C.STATUS =") + lAtivo + QStringLiteral(")") + CR +
               QStringLiteral("INNER JOIN CADASTRO CA ON (CA.ID = C.ID)") + CR + QStringLiteral("INNER JOIN REPLICADOR_SATELITE") +
               pSufixo + QStringLiteral(" RS ON (RS.FK_CADASTRO = CA.ID)") + CR +
               QStringLiteral("INNER JOIN REPLICADOR_CENTRAL") + pSufixo +
               QStringLiteral(" RC ON (RC.ID = RS.FK_REPLICADOR_CENTRAL)") + CR +
               QStringLiteral("WHERE RC.FK_GRUPO = (SELECT FK_CADASTRO_GRUPO FROM CADASTRO WHERE ID = ") + n +
               QStringLiteral(")");
    };
    // Plain union removes repeats, so a CNPJ found by several of the selects is listed once. It
    // also requires the selects to return the same number of columns, which is why each gives just
    // the CNPJ.
    const QString lUnion = QString(CR) + QStringLiteral("union") + CR;
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("CNPJs liberados para esse cliente");
    c.vDefinicao.FieldResult = QStringLiteral("CNPJ");
    // The conditions are inside the individual selects, so SQLFiltro and SQLOrdem are not set. The
    // party's own number is given the alias CNPJ to match the result field.
    c.vDefinicao.SQLSelect =
        QStringLiteral("select") + CR + QStringLiteral("  CL.CNPJ") + CR + QStringLiteral("FROM CADASTRO_CNPJ_LIBERADO CL") +
        CR + QStringLiteral("INNER JOIN CADASTRO C ON (C.ID = CL.FK_CADASTRO)") + CR + QStringLiteral("WHERE C.ID = ") +
        n + lUnion + QStringLiteral("select") + CR + QStringLiteral("  (Cad.CNPJ_CPF)CNPJ") + CR +
        QStringLiteral("FROM  CADASTRO CAD") + CR + QStringLiteral("WHERE CAD.ID = ") + n + lUnion +
        Satelites(QString()) + lUnion + Satelites(QStringLiteral("_ESP")) + lUnion + QStringLiteral("select") + CR +
        QStringLiteral("  (Cad.CNPJ_CPF)CNPJ") + CR + QStringLiteral("FROM  CADASTRO CAD") + CR +
        QStringLiteral("WHERE CAD.FK_CADASTRO_GRUPO  = (SELECT FK_CADASTRO_GRUPO FROM CADASTRO WHERE ID = ") + n +
        QStringLiteral(") and CAD.ID <> ") + n + QStringLiteral(" AND CAD.STATUS =") + lAtivo;
    c.AddColuna(QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 200);
    c.SetConsultaAutomatico(true);
    // Returned as text: the 14 digits of a CNPJ don't fit in a qint32, and a number would lose its
    // leading zeros.
    return TPZ_ConsultaComum::ParaTexto(c.Execute(nullptr));
}

// Lets the user pick one of a customer's addresses of a given type and returns the ID of the
// address, not of the customer.
qint32 TPZ_Consulta::EnderecoCompleto(qint32 pIdCliente, TEnderecoTipo pTipoEnd)
{
    // Builds the address as one column, in which missing parts vanish with their separators.
    // Street "Rua Sol", number 0, district "Centro", no complement, city "Natal", state "RN" and
    // no postal code give " Rua Sol, Centro, Natal, RN". The alias at the end must stay last,
    // because the select goes on with a comma after it.
    const QString lEndereco =
        QStringLiteral("select ") + Pedaco(QStringLiteral("CEND.LOGRADOURO"), QStringLiteral(" ")).replace(CR, QString()) +
        QStringLiteral("||") + CR + Pedaco(QStringLiteral("CEND.NUMERO"), QStringLiteral(", "), true) +
        QStringLiteral("||") + CR + Pedaco(QStringLiteral("CEND.BAIRRO"), QStringLiteral(", ")) + QStringLiteral("||") +
        CR + Pedaco(QStringLiteral("CEND.COMPLEMENTO"), QStringLiteral(", ")) + QStringLiteral("||") + CR +
        Pedaco(QStringLiteral("CEND.CIDADE"), QStringLiteral(", ")) + QStringLiteral("||") + CR +
        Pedaco(QStringLiteral("CEND.UF"), QStringLiteral(", ")) + QStringLiteral("||") + CR +
        Pedaco(QStringLiteral("CEND.CEP"), QStringLiteral(", ")) + QStringLiteral(" LKP_ENDERECO");
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de Cadastro de Endereço.");
    // The type and customer tests sit in the join condition. With an inner join that restricts the
    // rows just as a filter would. The number of pTipoEnd is compared with the stored column, so
    // the order of TEnderecoTipo has to match the stored codes.
    c.vDefinicao.SQLSelect = lEndereco + CR +
                             QStringLiteral(",CEND.ID, CEND.DESCRICAO from CADASTRO_ENDERECO CEND inner join CADASTRO CAD "
                                            "on (CAD.ID = CEND.FK_CADASTRO) and (CEND.TIPO_ENDERECO =") +
                             QString::number(int(pTipoEnd)) + QStringLiteral(") and (CEND.FK_CADASTRO = ") +
                             QString::number(pIdCliente) + QStringLiteral(")");
    c.vDefinicao.SQLOrdem = QStringLiteral("CEND.ID");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 150);
    c.AddColuna(QStringLiteral("End. Completo"), QStringLiteral("LKP_ENDERECO"), 300);
    return Inteiro(c.Execute(nullptr));
}

// Like EnderecoCompleto with the type fixed at 2, but it shows the description without the
// composed address.
qint32 TPZ_Consulta::EnderecoEntrega(qint32 pIdCliente)
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de Cadastro de Endereço de Entrega.");
    c.vDefinicao.SQLSelect = QStringLiteral("select CEND.ID, CEND.DESCRICAO from CADASTRO_ENDERECO CEND inner join "
                                            "CADASTRO CAD on (CAD.ID = CEND.FK_CADASTRO) and (CEND.TIPO_ENDERECO = 2) "
                                            "and (CEND.FK_CADASTRO = ") +
                             QString::number(pIdCliente) + QStringLiteral(")");
    c.vDefinicao.SQLOrdem = QStringLiteral("CEND.ID");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 50);
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 260);
    return Inteiro(c.Execute(nullptr));
}

namespace {

// Runs the search for the three vehicle methods, which differ in title and filter. There is a
// single table and no alias, so the filter must use bare column names.
qint32 VeiculoDe(const QString &pTitulo, const QString &pFiltro)
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = pTitulo;
    c.vDefinicao.SQLSelect = QStringLiteral("select * from CADASTRO_VEICULO");
    c.vDefinicao.SQLFiltro = pFiltro;
    c.vDefinicao.SQLOrdem = QStringLiteral("PLACA");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    c.AddColuna(QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 300);
    c.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 53);
    c.AddColuna(QStringLiteral("Placa"), QStringLiteral("PLACA"), 160);
    c.AddColuna(QStringLiteral("Modelo"), QStringLiteral("MODELO"), 260);
    c.AddFiltro(QStringLiteral("Placa"), QStringLiteral("PLACA"), QStringLiteral("PLACA"), TpFltr_Texto);
    c.AddFiltro(QStringLiteral("Código"), QStringLiteral("ID"), QStringLiteral("ID"), TpFltr_Inteiro);
    return Inteiro(c.Execute(nullptr));
}

// Builds the vehicle filter; a negative pTipo leaves the type out. An empty pWhere with type 1
// gives "TIPO_VEICULO = 1 and STATUS = 0". With pWhere "ID > 5" and -1 it gives "ID > 5 and STATUS
// = 0". The caller's text is not put in parentheses, so an "or" in it needs its own.
QString FiltroVeiculo(const QString &pWhere, int pTipo)
{
    // The parentheses around the choice are needed: + binds tighter than ?:, so without them the
    // status test would be added to the second branch alone. Vehicles are selected on STATUS 0,
    // while the party searches above use 1.
    const QString lFixo = (pTipo < 0 ? QString() : QStringLiteral("TIPO_VEICULO = ") + QString::number(pTipo) +
                                                       QStringLiteral(" and ")) +
                          QStringLiteral("STATUS = ") + QString::number(0);
    if (pWhere.isEmpty())
        return lFixo;
    if (pTipo < 0)
        return pWhere + QStringLiteral(" and ") + lFixo;
    return pWhere + QStringLiteral(" ") + QStringLiteral("AND ") + lFixo;
}

}  // namespace

qint32 TPZ_Consulta::Veiculo(const QString &pWhere)
{
    return VeiculoDe(QStringLiteral("Consulta de Veículos"), FiltroVeiculo(pWhere, -1));
}

qint32 TPZ_Consulta::VeiculoReboque(const QString &pWhere)
{
    return VeiculoDe(QStringLiteral("Consulta de Reboque"), FiltroVeiculo(pWhere, 1));
}

// Type 0 is a real type here. Veiculo passes -1 to list the types together.
qint32 TPZ_Consulta::VeiculoTracao(const QString &pWhere)
{
    return VeiculoDe(QStringLiteral("Consulta de Veículos"), FiltroVeiculo(pWhere, 0));
}

// ---- Display texts -------------------------------------------------------

namespace {

// The word of a stored code, by the lowest byte of its integer as the lists are
// indexed; a code past the list keeps the field's own text.
void TextoDaLista(TField *Sender, QString &Text, std::initializer_list<const char *> pCampos,
                  std::initializer_list<const char *> pLista, bool pTestaNulo)
{
    // Field names are compared exactly, including case. For a field not named in pCampos the text
    // stays as it was, so a handler attached to other fields does no harm to them.
    bool lCampo = false;
    for (const char *c : pCampos)
        lCampo = lCampo || Sender->FieldName() == QLatin1String(c);
    if (!lCampo)
        return;
    // Tested before the code is read, so that a missing value is shown as such and not looked up
    // in the list.
    if (pTestaNulo && Sender->IsNull()) {
        Text = QStringLiteral("INDEFINIDO");
        return;
    }
    // The mask keeps the value from 0 to 255: 258 is read as 2, and -1 as 255. It can't be
    // negative after that, so the check against the length of the list is enough.
    const int v = Sender->AsInteger() & 0xFF;
    // The words have accents and are decoded as UTF-8, so the source must be saved in that
    // encoding.
    if (v < int(pLista.size()))
        Text = QString::fromUtf8(pLista.begin()[v]);
}

}  // namespace

void TPZ_Consulta::GetTextStatusPedido(TField *Sender, QString &Text, bool)
{
    // The position in the list is the stored code: 0 gives "Digitação" and 2 gives "Baixado". A
    // new word goes at the end, since one in the middle would rename the codes after it.
    TextoDaLista(Sender, Text, {"STATUS", "LKP_STATUS_VENDA"},
                 {"Digitação", "Aberto", "Baixado", "Cancelado", "Faturado"}, true);
}

// This handler, GetTextOperacaoTipo and GetTextEntregaTipo test for the same field name, TIPO,
// with different words. The name can't tell them apart, so the right one must be attached to each
// data set: code 1 is "Fixo" here, "Crédito" or "Retira na Loja" there.
void TPZ_Consulta::GetTextFaturaPrazoTipo(TField *Sender, QString &Text, bool)
{
    TextoDaLista(Sender, Text, {"TIPO"}, {"Corrido", "Fixo"}, true);
}

void TPZ_Consulta::GetTextOperacaoTipo(TField *Sender, QString &Text, bool)
{
    TextoDaLista(Sender, Text, {"TIPO"}, {"Débito", "Crédito"}, true);
}

void TPZ_Consulta::GetTextStatusEncomenda(TField *Sender, QString &Text, bool)
{
    TextoDaLista(Sender, Text, {"LKP_STATUS_ENCOMENDA"}, {"Aguardando", "Entregue", "Cancelado"}, true);
}

void TPZ_Consulta::GetTextSatModelo(TField *Sender, QString &Text, bool)
{
    // Thirteen words for codes 0 to 12. A code of 13 or more keeps the field's own text.
    TextoDaLista(Sender, Text, {"MODELO"},
                 {"Emulador", "DIMEP", "Kryptus", "Elgin", "Sweda", "Bematech", "Gertec", "Urano", "Tanca", "Nitere",
                  "Epson", "Control ID", "Sat-Care"},
                 true);
}

void TPZ_Consulta::GetTextEntregaTipo(TField *Sender, QString &Text, bool)
{
    TextoDaLista(Sender, Text, {"TIPO"}, {"Nenhum", "Retira na Loja", "Entrega Própria", "Transportadora"}, true);
}

void TPZ_Consulta::GetTextContaOrigem(TField *Sender, QString &Text, bool)
{
    // The last argument turns off the null test, so a null field is not shown as "INDEFINIDO" but
    // goes on to be read as a code.
    TextoDaLista(Sender, Text, {"ORIGEM"}, {"Conta a Receber", "Conta a Pagar"}, false);
}

// Does without TextoDaLista because a null must leave the text alone here, not turn it into
// "INDEFINIDO". Code 0 shows the division sign and 1 the multiplication sign; other codes keep the
// field's own text.
void TPZ_Consulta::GetTextOperacaoConversao(TField *Sender, QString &Text, bool)
{
    if (Sender->FieldName() != QLatin1String("LKP_OPERACAO") || Sender->IsNull())
        return;
    const int v = Sender->AsInteger() & 0xFF;
    if (v == 0)
        Text = QStringLiteral("/");
    else if (v == 1)
        Text = QStringLiteral("*");
}
