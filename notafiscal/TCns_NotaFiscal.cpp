/*
 * Builds the invoice list's SQL from the public filter fields and turns the stored status codes
 * into the text shown. RetornaSQL calls RetornaFiltro, which writes the conditions and at the same
 * time fills FParametros; AtribuirParametros then binds those values, so it must come after the
 * SQL is built. Once the list is open, AfterOpenDtSet makes the status column show a status worked
 * out from several columns, and StatusDaLinha reads that text back into a code. The second class
 * does the same on a smaller scale for the instalments of one invoice.
 */
#include "notafiscal/TCns_NotaFiscal.h"

#include <QDate>

#include "Auxiliares.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

namespace {

// The time of day is dropped, so the literal stands for midnight of that day.
QString DataSQL(TDateTime pData)
{
    return QLatin1Char('\'') + DateTimeToQDate(pData).toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

// The ID closes each order as a tie-break: without it, invoices sharing a date or number could
// change places between two pages. A value outside the enum sorts by emission.
QString Ordenacao(TNotaFiscalOrdem pOrdem)
{
    switch (pOrdem) {
    case NtOrd_EntradaSaida: return S("order by NF.DATA_HORA_SAIDA_ENTRADA desc, NF.ID desc");
    case NtOrd_ID: return S("order by NF.ID desc");
    case NtOrd_NroNota: return S("order by NF.NRO_NOTA desc, NF.ID desc");
    case NtOrd_Status: return S("order by NF.STATUS, NF.ID desc");
    case NtOrd_Emissao:
    default: return S("order by NF.DATA_HORA_EMISSAO desc, NF.ID desc");
    }
}

// Tied to the alias NF, so it fits only in statements that name the invoice table that way.
const char *const kComDocumento = "exists(select 1 from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = NF.ID)";

// The models whose issue is confirmed by an authorised XML.
bool ModeloEletronicoOuPapel(int pModelo)
{
    return pModelo == NFMod_Nota_Fiscal || pModelo == NFMod_Nota_Fiscal_Eletronica ||
           pModelo == NFMod_Cupom_Fiscal_Eletronico || pModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final;
}

}  // namespace

TCns_NotaFiscal::TCns_NotaFiscal(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBasePesquisaPaginada(AOwner, pBase, dynamic_cast<QObject *>(AOwner.Component()))
{
}

QString TCns_NotaFiscal::RetornaSQL()
{
    // The filters refer to the aliases NF, P, Cf, TP and Cad, and the status column reads
    // EMISSAO_TIPO, MODELO_DOC_FISCAL, NFE_FORMA_EMISSAO_STATUS and LKP_CHAVE_ACESSO from the same
    // row; renaming or dropping one breaks them. The two dates fall back to the date part of the
    // timestamp when the plain date column is null.
    QString r = S("select NF.ID, NF.FK_EMPRESA, NF.NRO_NOTA, NF.SERIE, P.NRO_PEDIDO, Cf.CFOP LKP_CFOP,\r"
                  "  TP.DESCRICAO LKP_TP_DESCRICAO, Cad.RAZAO_SOCIAL LKP_CADASTRO_NOME,\r"
                  "  coalesce(NF.DATA_SAIDA_ENTRADA, cast(NF.DATA_HORA_SAIDA_ENTRADA as date)) DATA_SAIDA_ENTRADA,\r"
                  "  coalesce(NF.DATA_EMISSAO, cast(NF.DATA_HORA_EMISSAO as date)) DATA_EMISSAO, NF.TOTAL_NOTA, NF.STATUS, NF.MODELO_DOC_FISCAL, NF.EMISSAO_TIPO, NF.FK_PEDIDO,\r"
                  "  NF.NFE_FORMA_EMISSAO_STATUS, NF.ENTRADA_SAIDA,\r"
                  "  (select first 1 X.CHAVE_ACESSO from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = NF.ID order by X.ID) "
                  "LKP_CHAVE_ACESSO\r"
                  "from NOTA_FISCAL NF\r"
                  // Outer joins keep the invoices the first stream, so the newest-first
                  // index gives the first page without sorting the table.
                  "left join PEDIDO P on (P.ID = NF.FK_PEDIDO)\r"
                  "left join CFOP Cf on (Cf.ID = NF.FK_CFOP)\r"
                  "left join TIPO_PEDIDO TP on (TP.ID = NF.FK_TIPO_PEDIDO)\r"
                  "left join CADASTRO Cad on (Cad.ID = NF.FK_CADASTRO)");
    // Must be called before the SQL is used, as it also refills FParametros. It returns bare
    // conditions, so "where" is added only when there are some.
    const QString lFiltro = RetornaFiltro();
    if (!lFiltro.trimmed().isEmpty())
        r += S("\rwhere ") + lFiltro;
    return r + S("\r") + Ordenacao(FOrdem);
}

QString TCns_NotaFiscal::RetornaFiltro()
{
    QString f;
    // Starts from empty values, so nothing from the previous search can be bound to this one.
    FParametros = {};
    // Zero means "no filter" for these columns, so a row cannot be searched by the value 0.
    const auto Id = [&f](const char *pColuna, qint32 pValor) {
        if (pValor != 0)
            TPZ_DataBase::FiltraNro(f, S(pColuna), double(pValor), Igual);
    };
    Id("NF.ID", FId);
    Id("NF.FK_EMPRESA", FEmpresaId);
    Id("NF.FK_CADASTRO", FCadastroId);
    Id("NF.FK_TIPO_PEDIDO", FTipoPedidoId);
    Id("NF.NRO_NOTA", FNroNota);
    if (!FCfop.trimmed().isEmpty()) {
        FParametros.Cfop = FCfop.trimmed();
        TPZ_DataBase::Filtro(f, S("Cf.CFOP = cast(:CFOP as varchar(20))"));
    }
    // The limit matches the varchar(20) casts below: 20 characters pass, 21 raise
    // TExceptionValidacao. Building the SQL can therefore throw, and the caller must expect it.
    const QString lPedido = FNroPedido.trimmed();
    if (!lPedido.isEmpty()) {
        // The order number as the column holds it: at most 20 characters.
        if (lPedido.size() > 20)
            throw TExceptionValidacao(QStringLiteral("O número do pedido tem no máximo %1 caracteres!").arg(20));
        FParametros.NroPedido = lPedido;
        // 100 finds 100 and 100B, never 1000 nor 100BB; 100B finds itself only.
        TPZ_DataBase::Filtro(f, S("(trim(P.NRO_PEDIDO) = cast(:NRO_PEDIDO as varchar(20)) or "
                                  "(right(cast(:NRO_PEDIDO as varchar(20)), 1) between '0' and '9' "
                                  "and char_length(trim(P.NRO_PEDIDO)) = char_length(cast(:NRO_PEDIDO as varchar(20))) + 1 "
                                  "and trim(P.NRO_PEDIDO) starting with cast(:NRO_PEDIDO as varchar(20)) "
                                  "and right(trim(P.NRO_PEDIDO), 1) not between '0' and '9'))"));
    }
    if (!FSeuNroPedido.trimmed().isEmpty()) {
        FParametros.SeuNroPedido = FSeuNroPedido.trimmed();
        TPZ_DataBase::Filtro(f, S("P.SEU_NRO_PEDIDO = cast(:SEU_NRO_PEDIDO as varchar(100))"));
    }
    if (!FSerie.trimmed().isEmpty()) {
        FParametros.Serie = FSerie.trimmed();
        TPZ_DataBase::Filtro(f, S("trim(NF.SERIE) = cast(:SERIE as varchar(20))"));
    }
    // State and city are tested by two separate exists, each on an address with TIPO_ENDERECO 0;
    // if a party has several such addresses, different ones may satisfy each test.
    if (!FUfCliente.trimmed().isEmpty()) {
        FParametros.Uf = FUfCliente.trimmed();
        TPZ_DataBase::Filtro(f, S("exists(select 1 from CADASTRO_ENDERECO CE where CE.FK_CADASTRO = NF.FK_CADASTRO and "
                                  "CE.TIPO_ENDERECO = 0 and CE.UF = cast(:UF as varchar(10)))"));
    }
    if (FCidadeCodigo != 0)
        TPZ_DataBase::Filtro(f, S("exists(select 1 from CADASTRO_ENDERECO CE where CE.FK_CADASTRO = NF.FK_CADASTRO and "
                                  "CE.TIPO_ENDERECO = 0 and CE.CODIGO_MUNICIPIO = %1)").arg(FCidadeCodigo));
    if (FProdutoId != 0)
        TPZ_DataBase::Filtro(f, S("exists(select 1 from NOTA_FISCAL_ITEM I where I.FK_NOTA_FISCAL = NF.ID and "
                                  "I.FK_PRODUTO = %1)").arg(FProdutoId));
    // Finds the text anywhere in the name, whatever its case: "silva" finds "JOSE SILVA LTDA". As
    // it is a LIKE pattern, a typed % or _ acts as a wildcard.
    const QString lNome = FFiltroPadrao.trimmed();
    if (!lNome.isEmpty()) {
        FParametros.Nome = lNome;
        TPZ_DataBase::Filtro(f, S("upper(Cad.RAZAO_SOCIAL) like '%' || upper(cast(:NOME as varchar(100))) || '%'"));
    }
    const QString lModelos = NotaFiscalTextos::CondicaoModeloNota(FModeloNota, S("NF.MODELO_DOC_FISCAL"));
    if (!lModelos.isEmpty())
        TPZ_DataBase::Filtro(f, lModelos);
    FiltraStatus(f);
    // Zero is a real kind here, so "no filter" is a negative number, unlike the IDs above.
    if (FTipoPedidoTipo >= 0)
        TPZ_DataBase::FiltraNro(f, S("TP.TIPO"), double(FTipoPedidoTipo), Igual);
    // A null EMISSAO_TIPO counts as 0, so such invoices stay in the result.
    if (FComNFE)
        TPZ_DataBase::Filtro(f, S("NF.STATUS = 1 and coalesce(NF.EMISSAO_TIPO, 0) = 0 and NF.MODELO_DOC_FISCAL in (0, 24, 33, 32) "
                                  "and ") + S(kComDocumento));
    // The value is a position in a list and not a boolean: 0 asks for 'S' and 1 for 'N'. Anything
    // else leaves the filter out.
    if (FNotaImprime == 0 || FNotaImprime == 1)
        TPZ_DataBase::Filtro(f, S("TP.NOTA_FISCAL_IMPRIME = '%1'").arg(FNotaImprime == 0 ? 'S' : 'N'));
    if (FPossuiRetorno == 0 || FPossuiRetorno == 1)
        TPZ_DataBase::Filtro(f, S("NF.REMESSA_POSSUI_RETORNO = '%1'").arg(FPossuiRetorno == 0 ? 'S' : 'N'));
    // Not trimmed, unlike the other texts, because it is used as a LIKE pattern as it stands.
    if (!FEstoqueEntradaSaida.isEmpty()) {
        FParametros.EstoqueEntradaSaida = FEstoqueEntradaSaida;
        TPZ_DataBase::Filtro(f, S("TP.ESTOQUE_ENTRADA_SAIDA like cast(:ESTOQUE_ENTRADA_SAIDA as varchar(10))"));
    }
    if (!FNroDI.trimmed().isEmpty()) {
        FParametros.NroDI = FNroDI.trimmed();
        TPZ_DataBase::Filtro(f, S("exists(select 1 from NOTA_FISCAL_OUTRO_IMPOSTO OI where OI.FK_NOTA_FISCAL = NF.ID and "
                                  "OI.IMPORTACAO_DOCUMENTO = cast(:NRO_DI as varchar(15)))"));
    }
    if (!FEntradaSaida.trimmed().isEmpty()) {
        // Cut to one character to fit the char(1) cast: "Entrada" is bound as "E".
        FParametros.EntradaSaida = FEntradaSaida.trimmed().left(1);
        TPZ_DataBase::Filtro(f, S("NF.ENTRADA_SAIDA = cast(:ENTRADA_SAIDA as char(1))"));
    }
    // Both ends must be given; one date alone filters nothing. From 1 to 31 March the condition
    // becomes >= 'yyyy-03-01' and < 'yyyy-04-01', so an invoice of 31 March at 23:59 is included.
    if (FPeriodoInicial > 0 && FPeriodoFinal > 0)
        // The columns may hold the time: the last day counts whole, and the index still serves.
        TPZ_DataBase::Filtro(f, S("%1 >= %2 and %1 < %3")
                                    .arg(FPorEntradaSaida ? S("NF.DATA_HORA_SAIDA_ENTRADA") : S("NF.DATA_HORA_EMISSAO"),
                                         DataSQL(FPeriodoInicial), DataSQL(FPeriodoFinal + 1)));
    return f;
}

// RetornaFiltro names a parameter only when its filter is in use, so FindParam returns nothing for
// the others and they are skipped. A new text filter needs its entry here as well as its field in
// FParametros, or its parameter is never given a value.
void TCns_NotaFiscal::AtribuirParametros(TAbsStatement &pStatement)
{
    const std::pair<const char *, const QString *> lValores[] = {
        {"CFOP", &FParametros.Cfop},   {"NRO_PEDIDO", &FParametros.NroPedido}, {"SEU_NRO_PEDIDO", &FParametros.SeuNroPedido},
        {"SERIE", &FParametros.Serie}, {"UF", &FParametros.Uf},                {"NOME", &FParametros.Nome},
        {"ENTRADA_SAIDA", &FParametros.EntradaSaida}, {"ESTOQUE_ENTRADA_SAIDA", &FParametros.EstoqueEntradaSaida},
        {"NRO_DI", &FParametros.NroDI}};
    for (const auto &[n, v] : lValores)
        if (TAbsParam *p = pStatement.FindParam(S(n)))
            p->SetAsString(*v);
}

// Puts back the defaults declared in the header; a new filter field must be added here or it
// lingers into the next search. FOrdem is left alone, and so is FParametros, whose values last
// until RetornaFiltro runs again.
void TCns_NotaFiscal::LimpaFiltro()
{
    FId = FEmpresaId = FCadastroId = FTipoPedidoId = FCidadeCodigo = FProdutoId = FNroNota = 0;
    for (QString *s : {&FCfop, &FNroPedido, &FSeuNroPedido, &FSerie, &FUfCliente, &FFiltroPadrao, &FEntradaSaida,
                       &FEstoqueEntradaSaida, &FNroDI})
        s->clear();
    FNotaImprime = FPossuiRetorno = -1;
    FModeloNota = ModNt_Todos;
    FStatus = FTipoPedidoTipo = -1;
    FPorEntradaSaida = FComNFE = false;
    FPeriodoInicial = FPeriodoFinal = 0;
}

void TCns_NotaFiscal::AfterOpenDtSet()
{
    TBasePesquisaPaginada::AfterOpenDtSet();
    TAbsDataSetPaginado *d = DtSet();
    // Only the displayed text changes; the field keeps its stored code. The handler looks up the
    // other columns by name in the same dataset, so they are those of the row being shown.
    if (TField *f = d->FindField(S("STATUS")))
        f->OnGetText = [d](TField *s, QString &t, bool) {
            const auto I = [d](const char *n) { return d->FieldByName(S(n))->AsInteger(); };
            t = s->IsNull() ? QString()
                            : NotaFiscalTextos::Texto(NotaFiscalTextos::Status(),
                                                      StatusExibido(s->AsInteger(), I("EMISSAO_TIPO"), I("MODELO_DOC_FISCAL"),
                                                                    !d->FieldByName(S("LKP_CHAVE_ACESSO"))->IsNull(),
                                                                    I("NFE_FORMA_EMISSAO_STATUS")));
        };
}

// Only a printed invoice can show something other than its stored status. Contingency is tested
// first: a printed invoice with pFormaEmissaoStatus 1 and no key shows as contingency not sent,
// never as not confirmed. With pFormaEmissaoStatus 0, pEmissaoTipo 0, no key and one of the listed
// models, it shows as not confirmed.
int TCns_NotaFiscal::StatusExibido(int pStatus, int pEmissaoTipo, int pModelo, bool pTemChave, int pFormaEmissaoStatus)
{
    if (pStatus != NtSt_Impresso)
        return pStatus;
    if (pFormaEmissaoStatus == 1)
        return NtSt_ContingenciaNaoEnviada;
    if (pEmissaoTipo == 0 && !pTemChave && ModeloEletronicoOuPapel(pModelo))
        return NtSt_NaoConfirmado;
    return pStatus;
}

// Works backwards from the displayed text to its code, so it gives the status after StatusExibido
// and not the stored one. This needs each text in NotaFiscalTextos::Status to be distinct. The
// dataset must already exist; without a STATUS field the answer is -1.
int TCns_NotaFiscal::StatusDaLinha(int pLinha)
{
    const TField *f = DtSet()->FindField(S("STATUS"));
    return f ? NotaFiscalTextos::Codigo(NotaFiscalTextos::Status(), DtSet()->DisplayTextAt(pLinha, f->Index())) : -1;
}

// Some statuses the list shows are not stored as such but derived from a STATUS of 1, so they need
// conditions of their own; the rest compare the column directly.
void TCns_NotaFiscal::FiltraStatus(QString &f) const
{
    switch (FStatus) {
    case -1:
        return;
    case NtSt_NaoConfirmado:
        TPZ_DataBase::Filtro(f, S("NF.STATUS = 1 and coalesce(NF.EMISSAO_TIPO, 0) = 0 and NF.MODELO_DOC_FISCAL in (0, 24, 33, 32) "
                                  "and not ") + S(kComDocumento));
        return;
    case NtSt_ContingenciaNaoEnviada:
        TPZ_DataBase::Filtro(f, S("NF.STATUS = 1 and NF.NFE_FORMA_EMISSAO_STATUS = 1"));
        return;
    // Models 26 and 1 pass on the stored status alone. The others need a row in NOTA_FISCAL_NFE
    // and a contingency status other than 1, with null counted as 0.
    case NtSt_Impresso:
        // An NF-e without its stored document, or still in contingency, is not printed yet.
        TPZ_DataBase::Filtro(f, S("NF.STATUS = 1 and (NF.MODELO_DOC_FISCAL in (26, 1) or (") + S(kComDocumento) +
                                    S(" and coalesce(NF.NFE_FORMA_EMISSAO_STATUS, 0) <> 1))"));
        return;
    default:
        TPZ_DataBase::FiltraNro(f, S("NF.STATUS"), double(FStatus), Igual);
    }
}

TCns_NotaFiscalParcela::TCns_NotaFiscalParcela(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBasePesquisaCursor(AOwner, pBase)
{
}

// SALDO treats a null VALOR_PAGO as nothing paid: an instalment of 100 with null paid leaves 100,
// and with 30 paid leaves 70.
QString TCns_NotaFiscalParcela::RetornaSQL()
{
    return S("select CP.ID, CP.FK_CONTA CONTA_ID, C.DATA_EMISSAO, CP.DOCUMENTO, CP.DATA_VENCIMENTO,\r"
             "  CP.VALOR_PARCELA VALOR_LIQUIDO, CP.VALOR_PARCELA - coalesce(CP.VALOR_PAGO, 0) SALDO, CP.STATUS\r"
             "from CONTA_PARCELA CP\r"
             "inner join CONTA C on (C.ID = CP.FK_CONTA)\r"
             "where C.FK_NOTA_FISCAL = :FK_NOTA_FISCAL\r"
             "order by CP.DATA_VENCIMENTO, CP.ID");
}

// FNotaFiscalId has to be set before opening, since it is read here and not when the SQL is built.
void TCns_NotaFiscalParcela::AtribuirParametros(TAbsStatement &pStatement)
{
    if (TAbsParam *p = pStatement.FindParam(S("FK_NOTA_FISCAL")))
        p->SetAsInteger(FNotaFiscalId);
}

void TCns_NotaFiscalParcela::AfterOpenDtSet()
{
    TBasePesquisaCursor::AfterOpenDtSet();
    // The instalment statuses of the receivables, by their stored code.
    static const QStringList kStatus{S("Aberta"), S("Parcialmente Baixada"), S("Baixada")};
    // The code is the position in the list: 1 shows "Parcialmente Baixada". A code beyond the
    // list, such as 3, shows as its number, and null shows as empty text.
    if (TField *f = DtSet()->FindField(S("STATUS")))
        f->OnGetText = [](TField *s, QString &t, bool) {
            t = s->IsNull() ? QString() : kStatus.value(s->AsInteger(), QString::number(s->AsInteger()));
        };
}

// Reads the stored code and not the displayed text; any code but 0 counts as paid in full or in
// part. A missing or closed dataset answers false, so false is only meaningful once the list is
// open.
bool TCns_NotaFiscalParcela::PossuiPaga()
{
    auto *d = DtSet();
    if (!d || !d->Active())
        return false;
    for (int i = 0; i < d->RecordCount(); ++i)
        if (d->ValueAt(i, d->FieldByName(S("STATUS"))->Index()).AsInteger() != 0)
            return true;
    return false;
}
