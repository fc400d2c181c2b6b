/*
 * Builds the report catalogue's lookups for parties, payment terms, addresses, order types,
 * products by supplier and small registers, and answers the chosen row's key. Role searches add a
 * flag to the caller's condition and pass through the local Cadastro to the common class, which
 * appends the status; searches needing other joins or columns write their own select and may
 * borrow the common columns and filters. Some methods forward to the outer class of the same name.
 * The GetText handlers turn stored codes into words for a grid and have to be attached before
 * Execute.
 */
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"

#include <QStringList>

#include "TField.h"
#include "TPZ_DataBase.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "uT_TipoComumException.h"
#include "relatorio/consultas/bPZ_ConsultaComumRelatorioDinamico.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

// Payment terms, parties and their addresses, sellers, carriers, order types and
// the small registers of the report lookup catalogue.

using namespace ConsultaCatalogo;

namespace RelatorioDinamico {

namespace {

// The party lookups of this catalogue end in the common one, through this one door.
qint32 Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica, bool pAtivo,
                TAbsTransaction *pTransaction = nullptr)
{
    return TPZ_ConsultaComum::Cadastro(pTitulo, pWhere, pAddFiltro, pConsultaAutomatica, pAtivo, pTransaction);
}

// Works on a copy and returns it. pFlag must carry the Cad. alias of the party select, and S marks
// a role as held. With an empty pWhere the flag term stands alone. The status is not added here,
// because the common lookup appends it.
QString ComPapel(const QString &pWhere, const char *pFlag)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraStr(f, QLatin1String(pFlag), QStringLiteral("S"), true);
    return f;
}

// The text at the stored code's place in pLista, on the handler's own column; Null is "INDEFINIDO".
void TextoDaLista(TField *Sender, QString &Text, const char *pCampo, std::initializer_list<const char *> pLista)
{
    // Another column leaves Text untouched, so a handler attached to a field of a different name
    // changes nothing.
    if (Sender->FieldName() != QLatin1String(pCampo))
        return;
    // Null is tested before the code is read as an integer; otherwise an unset field could pass
    // for code 0, the first word of the list.
    if (Sender->IsNull()) {
        Text = QStringLiteral("INDEFINIDO");
        return;
    }
    // The stored code is the index, so the order of pLista is data: a word put in the middle would
    // shift the later ones. In the order status list 3 gives Cancelado, while 5 or -1 lies outside
    // and Text stays as it came.
    const int v = Sender->AsInteger();
    if (v >= 0 && v < int(pLista.size()))
        Text = QString::fromUtf8(pLista.begin()[v]);
}

// The part of an address text that is there: pPrefixo + column when neither null nor empty.
QString Parte(const char *pPrefixo, const char *pColuna, bool pNumero = false)
{
    const QString c = QLatin1String(pColuna);
    // The test for null matters because in SQL a null operand makes the whole || text null, so one
    // missing column would blank the entire address.
    QString lCondicao = QStringLiteral("(%1 is not null) and (%1 <> '')").arg(c);
    // A house number stored as 0 counts as absent, so the address does not read RUA A, 0.
    if (pNumero)
        lCondicao = QStringLiteral("(%1 is not null) and (%1 <> '') and (%1 <> '0')").arg(c);
    // The prefix sits inside the case, so a missing part takes its separator with it. For the
    // prefix ', ' the branch reads then ', ' || CEND.NUMERO else '' end. The prefix is written
    // between SQL quotes and so must not hold a quote itself.
    return QStringLiteral("(case when %1 then '%2' || %3 else '' end)").arg(lCondicao, QLatin1String(pPrefixo), c);
}

}  // namespace

// Reacts to a field named STATUS: 0 reads Digitação and 4 Faturado. A select that renames the
// column gets no text from it.
void TPZ_Consulta::GetTextStatusPedido(TField *Sender, QString &Text, bool)
{
    TextoDaLista(Sender, Text, "STATUS", {"Digitação", "Aberto", "Baixado", "Cancelado", "Faturado"});
}

// FaturaPrazo attaches this to its TIPO column, where 0 reads Corrido and 1 Fixo.
void TPZ_Consulta::GetTextTipoFaturaPrazo(TField *Sender, QString &Text, bool)
{
    TextoDaLista(Sender, Text, "TIPO", {"Corrido", "Fixo"});
}

// Also answers to the name TIPO, but here 0 is Débito and 1 Crédito. The field name cannot tell
// this handler from the one for payment terms, so attaching the wrong one shows wrong words
// without an error.
void TPZ_Consulta::GetTextTipoOperacao(TField *Sender, QString &Text, bool)
{
    TextoDaLista(Sender, Text, "TIPO", {"Débito", "Crédito"});
}

qint32 TPZ_Consulta::FaturaPrazo(const QString &pWhere)
{
    return FaturaPrazo(true, pWhere);
}

qint32 TPZ_Consulta::FaturaPrazo(bool pFiltro, const QString &pWhere)
{
    // Keeps the row with ID 0 out of the list. TIPO = 1 becomes (ID <> 0) and TIPO = 1. Since
    // pWhere follows unenclosed, a top-level or in it needs its own parentheses; otherwise its
    // second half would let row 0 back in.
    const QString f = pWhere.trimmed().isEmpty() ? QStringLiteral("(ID <> 0)") : QStringLiteral("(ID <> 0) and ") + pWhere;
    TConsultaGenerica c;
    Preencher(c, {"Consulta do Prazo da Fatura", "select * from FATURA_PRAZO", f, "ID", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Tipo", "TIPO", 90}});
    if (pFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}});
    // Bound by field name, and before Execute, so that the Tipo column shows the word instead of
    // the bare code.
    c.AddGetText(QStringLiteral("TIPO"), &TPZ_Consulta::GetTextTipoFaturaPrazo);
    return Inteiro(c.Execute(nullptr));
}

// The leading :: reaches the class outside this namespace; a plain TPZ_Consulta would name this
// one, and the call would not return.
qint32 TPZ_Consulta::FCP(const QString &pWhere)
{
    return ::TPZ_Consulta::FCP(pWhere);
}

qint32 TPZ_Consulta::Empresa(const QString &pWhere, bool pAddFiltro)
{
    return Cadastro(QStringLiteral("Consulta de Empresa"), ComPapel(pWhere, "Cad.CHK_EMPRESA"), pAddFiltro, false, true);
}

// With pAtivo false the list turns to clients of STATUS 2; it is not widened to both.
qint32 TPZ_Consulta::Cliente(const QString &pWhere, bool pAtivo)
{
    return Cadastro(QStringLiteral("Consulta de Cliente"), ComPapel(pWhere, "Cad.CHK_CLIENTE"), true, false, pAtivo);
}

// SYS_USUARIO is joined twice, as Rep and Sol, because one row names two users, and the left joins
// keep a row when either is missing. Emp is neither selected nor offered as a filter, so its use
// is to let pWhere test the company. The latest date and time comes first.
qint32 TPZ_Consulta::Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica c;
    Preencher(c,
              {pTitulo,
               Linhas({"select R.id, Rep.NOME LKP_REPOSITOR, Sol.NOME LKP_SOLICITADOR, R.data_hora", "from REPOSICAO R",
                       "left join SYS_USUARIO Rep on (Rep.ID = R.FK_REPOSITOR)",
                       "left join SYS_USUARIO Sol on (Sol.ID = R.FK_SOLICITADOR)",
                       "left join CADASTRO Emp on (Emp.ID = R.FK_EMPRESA)"}),
               pWhere, "data_hora desc", "ID"},
              {{"ID", "id", 50}, {"Repositor", "LKP_REPOSITOR", 225}, {"Solicitador", "LKP_SOLICITADOR", 225},
               {"Data/Hora", "data_hora", 125}});
    // The cast drops the time of day, so the period compares whole days: a row of the 31st at
    // 15:30 falls inside a period ending on the 31st, where the bare timestamp would lie past that
    // day's midnight.
    if (pAddFiltro)
        AddFiltros(c, {{"ID", "ID", "R.ID", TpFltr_Inteiro},
                       {"Repositor", "NOME", "REP.NOME", TpFltr_Texto},
                       {"Solicitador", "NOME", "SOL.NOME", TpFltr_Texto},
                       {"Data/Hora", "data_hora", "cast(R.data_hora as date)", TpFltr_DataPeriodo}});
    return Inteiro(c.Execute(nullptr));
}

// Fixes the external kind and passes 0 so that no company term is added. The cast fits the enum
// value to the byte Vendedor takes, where 255 is reserved for no kind filter.
qint32 TPZ_Consulta::Representante()
{
    return TPZ_ConsultaComum::Vendedor(quint8(VendTp_Externo), 0);
}

// No status term is added here, so the list is narrowed by pWhere and the user's filter alone.
qint32 TPZ_Consulta::Veiculo(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Veículos", "select * from CADASTRO_VEICULO", pWhere, "PLACA", "ID"},
                            {{"Descrição", "DESCRICAO", 300}, {"Código", "ID", 53}, {"Placa", "PLACA", 160},
                             {"Modelo", "MODELO", 260}},
                            {{"Placa", "PLACA", "PLACA", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::Vendedor(quint8 pTipoVendedor, qint32 pEmpresa)
{
    return TPZ_ConsultaComum::Vendedor(pTipoVendedor, pEmpresa);
}

// The inner join to SYS_USUARIO keeps sellers whom a user names through FK_FUNCIONARIO, so one
// without a user is not offered. pFieldResult picks what is answered, for example ID or the user's
// NOME, and must be a field of this select. That choice is why the result stays a Variant instead
// of passing through Inteiro.
Variant TPZ_Consulta::VendedorComLogin(qint32 pEmpresa, const QString &pFieldResult)
{
    QString f;
    TPZ_DataBase::FiltraStr(f, QStringLiteral("Cad.CHK_VENDEDOR"), QStringLiteral("S"), true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    if (pEmpresa != 0)
        TPZ_DataBase::Filtro(f, QStringLiteral("FK_EMPRESA is null or FK_Empresa = ") + QString::number(pEmpresa), true);
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Garçom",
               "select Cad.*, Usu.NOME from CADASTRO Cad inner join SYS_USUARIO USU on (CAD.ID = USU.FK_FUNCIONARIO)", f,
               "Cad.RAZAO_SOCIAL", pFieldResult},
              {});
    TPZ_ConsultaComum::AddColunasCadastro(c);
    TPZ_ConsultaComum::AddFiltrosCadastro(c);
    const Variant v = c.Execute(nullptr);
    // A null or empty result becomes 0, so callers test for one value instead of two. With a text
    // field such as NOME they still receive the number 0.
    return v.IsNull() || v.IsEmpty() ? Variant(0) : v;
}

// Supplies the kind value that the common VendedorInterno leaves to its caller.
qint32 TPZ_Consulta::VendedorInterno()
{
    return TPZ_ConsultaComum::VendedorInterno(VendTp_Interno);
}

qint32 TPZ_Consulta::VendedorExterno()
{
    return TPZ_ConsultaComum::VendedorExterno(VendTp_Externo);
}

qint32 TPZ_Consulta::Versao(const QString &pWhere, const QString &pTitulo)
{
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Consulta de Versao")), "select * from VERSAO",
                             SeNaoBranco(pWhere), "ID desc", "ID"},
                            {{"ID", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
                            {{"ID", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_ComMascara}}));
}

qint32 TPZ_Consulta::Transportadora(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return Cadastro(QStringLiteral("Consulta de Transportadora"), ComPapel(pWhere, "Cad.CHK_TRANSPORTADORA"), pAddFiltro,
                    pConsultaAutomatica, true);
}

namespace {

// Transportadora2 and Transportadora3 do not pass through the common Cadastro, so the active
// status it would append has to be added here along with the carrier flag.
QString TransportadorasAtivas(const QString &pWhere)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    TPZ_DataBase::FiltraStr(f, QStringLiteral("Cad.CHK_TRANSPORTADORA"), QStringLiteral("S"), true);
    return f;
}

}  // namespace

// The address join is there for the phone option, which tests CadEnd.FONE. It repeats a carrier
// once per address, hence distinct: three addresses still give one row, as long as no CadEnd
// column is added to the select.
qint32 TPZ_Consulta::Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Transportadora",
               "select distinct Cad.* from CADASTRO Cad left join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = Cad.ID)",
               TransportadorasAtivas(pWhere), "Cad.RAZAO_SOCIAL", "ID"},
              {});
    TPZ_ConsultaComum::AddColunasCadastro(c);
    if (pAddFiltro) {
        TPZ_ConsultaComum::AddFiltrosCadastro(c);
        AddFiltros(c, {{"Fone", "FONE", "CadEnd.FONE", TpFltr_ComMascara, QStringLiteral("!(99) 9999-9999;1; ")}});
    }
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

// TIPO_ENDERECO = 0 is tested in the join, not in the condition, so carriers without such an
// address remain listed with the address fields null; as a where term it would drop them. The grid
// has its own six columns instead of the common ones, because it adds address and phone.
qint32 TPZ_Consulta::Transportadora3(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    // RUA, XV, 10 and ITU give RUA XV, 10 - ITU; with the number null or 0 the text is RUA XV -
    // ITU. The coalesce keeps a null street type from turning the whole text null.
    Preencher(c,
              {"Consulta de Transportadora",
               Linhas({"select distinct Cad.*,",
                       "  (coalesce(CadEnd.TIPO, '') || ' ' || CadEnd.LOGRADOURO ||",
                       "   (case when (CadEnd.NUMERO is null) or (CadEnd.NUMERO = '0') then '' else ', ' || CadEnd.NUMERO end) ||",
                       "   ' - ' || CadEnd.CIDADE) LKP_CADENDERECO, CadEnd.FONE",
                       "from CADASTRO Cad",
                       "left join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = Cad.ID) and (CADEND.TIPO_ENDERECO = " +
                           QString::number(0) + ")"}),
               TransportadorasAtivas(pWhere), "Cad.RAZAO_SOCIAL", "ID"},
              {{"Código", "ID", 60}, {"CNPJ/CPF", "CNPJ_CPF", 110}, {"Razão Social", "RAZAO_SOCIAL", 250},
               {"Fantasia", "FANTASIA", 250}, {"Endereço", "LKP_CADENDERECO", 290}, {"Telefone", "FONE", 100}});
    if (pAddFiltro)
        TPZ_ConsultaComum::AddFiltrosCadastro(c);
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::Fornecedor(const QString &pWhere, bool pAtivo)
{
    return Cadastro(QStringLiteral("Consulta de Fornecedor"), ComPapel(pWhere, "Cad.CHK_FORNECEDOR"), true, false, pAtivo);
}

// What makes a party an exporter here is an address of type 0 with UF EX, not a role flag. The
// inner join leaves out parties without that address, and its alias CEnd is what the UF term
// refers to. The search bypasses the common Cadastro, so it adds the status term itself.
qint32 TPZ_Consulta::FornecedorExterno(const QString &pWhere)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    TPZ_DataBase::FiltraStr(f, QStringLiteral("CEnd.UF"), QStringLiteral("EX"), IgualA, true);
    return Inteiro(Executar({"EXPORTADORES - Selecione um Exportador e clique [ENTER], ou clique [ESC] para cadastrar um novo.",
                             "select Cad.*, CEnd.PAIS from CADASTRO Cad inner join CADASTRO_ENDERECO CEnd on (Cad.ID = "
                             "CEnd.FK_CADASTRO) and (CEnd.TIPO_ENDERECO = 0)",
                             f, "Cad.RAZAO_SOCIAL", "ID"},
                            {{"Razão Social", "RAZAO_SOCIAL", 260}, {"Fantasia", "FANTASIA", 260}, {"Pais", "PAIS", 260}},
                            {}, true));
}

qint32 TPZ_Consulta::EnderecoCompleto(qint32 pIdCliente, TEnderecoTipo pTipoEnd)
{
    // Joins the seven parts into one SQL text expression. Street RUA A, number 0, district CENTRO,
    // no complement, city ITU, state SP and no CEP give RUA A, CENTRO, ITU, SP, with the leading
    // blank that the street's prefix brings.
    const QString lEndereco = QStringList{Parte(" ", "CEND.LOGRADOURO"), Parte(", ", "CEND.NUMERO", true),
                                          Parte(", ", "CEND.BAIRRO"), Parte(", ", "CEND.COMPLEMENTO"),
                                          Parte(", ", "CEND.CIDADE"), Parte(", ", "CEND.UF"), Parte(", ", "CEND.CEP")}
                                  .join(QStringLiteral(" || "));
    // The address expression fills %1, then type and client fill %2 and %3 as numbers. Chained arg
    // calls also scan text already inserted, so a percent sign followed by a digit in a Parte
    // prefix would be taken for a later marker. The ID answered is that of the address, not of the
    // client.
    return Inteiro(Executar({"Consulta de Cadastro de Endereço.",
                             QStringLiteral("select (%1) LKP_ENDERECO, CEND.ID, CEND.DESCRICAO from CADASTRO_ENDERECO CEND "
                                            "inner join CADASTRO CAD on (CAD.ID = CEND.FK_CADASTRO) and "
                                            "(CEND.TIPO_ENDERECO = %2) and (CEND.FK_CADASTRO = %3)")
                                 .arg(lEndereco)
                                 .arg(int(pTipoEnd))
                                 .arg(pIdCliente),
                             QString(), "CEND.ID", "ID"},
                            {{"Código", "ID", 50}, {"Descricao", "DESCRICAO", 150}, {"Descricao", "LKP_ENDERECO", 300}}));
}

// The address type is fixed at 2, and the address ID is answered. pIdCliente is not optional: 0
// searches for addresses whose FK_CADASTRO is 0.
qint32 TPZ_Consulta::EnderecoEntrega(qint32 pIdCliente)
{
    return Inteiro(Executar({"Consulta de Cadastro de Endereço de Entrega.",
                             QStringLiteral("select CEND.ID, CEND.DESCRICAO from CADASTRO_ENDERECO CEND inner join CADASTRO "
                                            "CAD on (CAD.ID = CEND.FK_CADASTRO) and (CEND.TIPO_ENDERECO = 2) and "
                                            "(CEND.FK_CADASTRO = %1)")
                                 .arg(pIdCliente),
                             QString(), "CEND.ID", "ID"},
                            {{"Código", "ID", 50}, {"Descricao", "DESCRICAO", 260}}));
}

// Differs from Empresa in handing pTransaction down to the common lookup, so that the search can
// run in a transaction the caller already holds.
qint32 TPZ_Consulta::Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction)
{
    return Cadastro(QStringLiteral("Consulta de Empresa"), ComPapel(pWhere, "Cad.CHK_EMPRESA"), pAddFiltro, false, true,
                    pTransaction);
}

// Many credit records can name the same employer, and distinct folds them: 50 employees of one
// company give one row. The S test sits on the credit record, so a single marked record is enough
// to list the company.
qint32 TPZ_Consulta::EmpresaConveniada()
{
    return Inteiro(Executar({"Consulta de Empresas Conveniadas",
                             "select distinct Cad.ID, Cad.RAZAO_SOCIAL, Cad.FANTASIA from CADASTRO Cad inner join "
                             "CADASTRO_CREDIARIO CC on (CC.FK_EMPREGO = Cad.ID) and (CC.EMPRESA_CONVENIADA = 'S')",
                             QString(), "RAZAO_SOCIAL", "ID"},
                            {{"Código", "ID", 53}, {"Razao Social", "RAZAO_SOCIAL", 260}, {"Fantasia", "FANTASIA", 260}},
                            {{"Razao social", "RAZAO_SOCIAL", "Cad.RAZAO_SOCIAL", TpFltr_Texto},
                             {"Fantasia", "FANTASIA", "Cad.FANTASIA", TpFltr_Texto},
                             {"Código", "ID", "Cad.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::Funcao()
{
    return ::TPZ_Consulta::Funcao();
}

qint32 TPZ_Consulta::Funcionario(const QString &pWhere)
{
    // The caller's text comes first and is not enclosed, so a top-level or in it needs parentheses
    // for the employee flag to hold on both sides. The status term is appended later by the common
    // lookup.
    const QString f = (pWhere.isEmpty() ? QString() : pWhere + QStringLiteral(" AND ")) + QStringLiteral("CHK_FUNCIONARIO = 'S'");
    return Cadastro(QStringLiteral("Consulta de Funcionario"), f, true, false, true);
}

qint32 TPZ_Consulta::ClienteFornecedor(const QString &pWhere)
{
    // The parentheses around the two flags keep the status on both. Without them SQL would bind
    // and first, and suppliers of whatever status would be listed. A party holding both roles
    // still appears once, as no join is involved.
    QString f = QStringLiteral("(Cad.CHK_FORNECEDOR = 'S' or Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = ") +
                QString::number(1) + QLatin1Char(')');
    if (!pWhere.trimmed().isEmpty())
        f += QStringLiteral(" and ") + pWhere;
    TConsultaGenerica c;
    Preencher(c, {"Consulta de Cliente/Fornecedor", "select Cad.* from CADASTRO Cad", f, "Cad.RAZAO_SOCIAL", "ID"}, {});
    TPZ_ConsultaComum::AddColunasCadastro(c);
    TPZ_ConsultaComum::AddFiltrosCadastro(c);
    return Inteiro(c.Execute(nullptr));
}

// 0 stands for no accountant given: f stays empty, and the common lookup lists active parties
// whoever their accountant is. No role flag is tested in either case.
qint32 TPZ_Consulta::ClientePorContabilista(qint32 pContabilista)
{
    QString f;
    if (pContabilista != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("FK_CONTABILISTA"), double(pContabilista), Igual, true);
    return Cadastro(QStringLiteral("Consulta de Empresas"), f, true, false, true);
}

qint32 TPZ_Consulta::TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return ::TPZ_Consulta::TipoPedido(pWhere, pAddFiltro, pConsultaAutomatica);
}

// Reduces the kinds to a condition and ends in the overload above, with filter options off. Kinds
// with the values 1 and 3 and a pWhere of X give TpPed.TIPO in (1, 3) AND X.
qint32 TPZ_Consulta::TipoPedido(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica)
{
    QString f = pWhere;
    // An empty list means no limit on the kind, and pWhere goes on unchanged. Written out, it
    // would give in (), which is not valid SQL.
    if (!pTipo.isEmpty()) {
        QStringList lTipos;
        for (TTipoPedidoTipo t : pTipo)
            lTipos << QString::number(int(t));
        // Relies on the alias TpPed in the select of the outer TipoPedido, where this condition
        // ends up; the two have to change together.
        f = QStringLiteral("TpPed.TIPO in (") + lTipos.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (!pWhere.isEmpty())
            f += QStringLiteral(" AND ") + pWhere;
    }
    return TipoPedido(f, false, pConsultaAutomatica);
}

// The supplier's key is written into the statement, so only a whole number is taken.
QString TPZ_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(const QString &pWhere)
{
    // The reference is what this search answers, so products where it is null or empty are left
    // out, with or without a supplier.
    const QString lComReferencia = QStringLiteral("referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0");
    QString f = lComReferencia;
    if (!pWhere.trimmed().isEmpty()) {
        bool lOk = false;
        const qint64 lFornecedor = pWhere.trimmed().toLongLong(&lOk);
        // Leaves before Executar, so a malformed key such as 42a opens no list. Blank text is no
        // error: it skips this block and means no supplier limit.
        if (!lOk)
            throw TExceptionValidacao(QStringLiteral("Fornecedor inválido: ") + pWhere.trimmed());
        // Text 42 puts (PF.FK_FORNECEDOR = 42) and in front of the reference terms. The left join
        // to PF then acts like an inner one, since a product without a row for that supplier has
        // nothing to match.
        f = QStringLiteral("(PF.FK_FORNECEDOR = ") + QString::number(lFornecedor) + QStringLiteral(") and ") + lComReferencia;
    }
    // Order 3 counts in the select, where it is DESCRICAO, not in the grid, whose third column is
    // the reference.
    return Texto(Executar({"Consulta de Produtos",
                           Linhas({"select Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pm.DESCRICAO MARCA", "from PRODUTO Pr",
                                   "left join PRODUTO_MARCA PM on (PM.ID = PR.FK_PRODUTO_MARCA)",
                                   "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = PR.ID)"}),
                           f, "3", "REFERENCIA"},
                          {{"Cód. Int.", "ID", 70}, {"Descrição", "DESCRICAO", 410}, {"Referencia", "REFERENCIA", 410},
                           {"Marca", "MARCA", 410}},
                          {{"Cód. Int.", "ID", "Pr.ID", TpFltr_Inteiro},
                           {"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto},
                           {"Referencia", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto},
                           {"Marca", "DESCRICAO", "Pm.DESCRICAO", TpFltr_Texto}}));
}

// The inner join brings the company's name, so a record whose FK_EMPRESA matches no party is not
// listed. The greatest ID comes first.
qint32 TPZ_Consulta::Apuracao(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Apurações",
                             "select RA.*, Cad.RAZAO_SOCIAL LKP_EMPRESA from REPN_APURACAO RA inner join CADASTRO Cad on "
                             "(Cad.ID = RA.FK_EMPRESA)",
                             pWhere, "ID desc", "ID"},
                            {{"Código", "ID", 53}, {"Empresa", "LKP_EMPRESA", 260}, {"Data Ini.", "DATA_INI", 120},
                             {"Data Fim.", "DATA_FIM", 120}},
                            {{"Empresa", "LKP_EMPRESA", "Cad.RAZAO_SOCIAL", TpFltr_Texto},
                             {"Código", "ID", "RA.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::BalancaEletronica()
{
    return ::TPZ_Consulta::BalancaEletronica();
}

qint32 TPZ_Consulta::Bancos()
{
    return ::TPZ_Consulta::Bancos();
}

// The caller's condition is applied too: a report's filter must narrow what it lists.
qint32 TPZ_Consulta::Mesa(const QString &pWhere)
{
    // Order and filters write the alias as Ms while the select declares MS; unquoted SQL names
    // ignore case, so both mean the same table.
    return Inteiro(Executar({"Consulta de Mesas", "select MS.* from MESA MS", pWhere, "Ms.NRO_MESA", "ID"},
                            {{"Código", "ID", 60}, {"Nro. Mesa", "NRO_MESA", 300}},
                            {{"Nro. Mesa", "NRO_MESA", "Ms.NRO_MESA", TpFltr_Inteiro}, {"Código", "ID", "Ms.ID", TpFltr_Inteiro}}));
}

// The grid calls the field Módulo and the filter calls it Descrição, but both read NOME_MODULO.
qint32 TPZ_Consulta::ModuloEcommerce()
{
    return Inteiro(Executar({"Consulta de Módulos do E-Commerce", "select mod.* from ECM_MODULO mod", QString(),
                             "mod.NOME_MODULO", "ID"},
                            {{"Código", "ID", 53}, {"Módulo", "NOME_MODULO", 260}},
                            {{"Descrição", "NOME_MODULO", "mod.NOME_MODULO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::Moeda()
{
    return ::TPZ_Consulta::Moeda();
}

// Answers the ID of the MP_BASE row, not the group name, so two rows sharing a GRUPO text remain
// separate choices.
qint32 TPZ_Consulta::MPGrupoBases(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Grupo de Bases", "select MPB.* from MP_BASE MPB", pWhere, "MPB.GRUPO", "ID"},
                            {{"Código", "ID", 53}, {"Nome Grupo", "GRUPO", 200}, {"Alias Principal", "ALIAS", 180}},
                            {{"Nome Grupo", "GRUPO", "MPB.GRUPO", TpFltr_Texto},
                             {"Código", "ID", "MPB.ID", TpFltr_Inteiro},
                             {"Alias", "ALIAS", "MPB.ALIAS", TpFltr_Texto}}));
}

}  // namespace RelatorioDinamico
