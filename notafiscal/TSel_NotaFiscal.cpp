/*
 * Builds and runs the query that lists invoices with their party, company, carrier and address
 * texts. Callers set the filter properties and call Abrir, which loads inside a transaction,
 * clears the properties and then attaches the display texts. RetornaSQL takes its conditions from
 * RetornaFiltro and its sort from Ordenacao, so all of them depend on the same table aliases. Two
 * date expressions serve the columns, the period filter and the sort alike, so an invoice is
 * shown, filtered and sorted by the same day.
 */
#include "notafiscal/TSel_NotaFiscal.h"

#include "Auxiliares.h"
#include "TAbsTransaction.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "pedido/uT_Pedido.h"
#include "enums/TNumericoFiltro.h"

namespace {

void Numero(QString &f, const char *pCampo, double pValor, TNumericoFiltro pComparacao = Igual)
{
    TPZ_DataBase::FiltraNro(f, S(pCampo), pValor, pComparacao);
}

// The invoice's dates: the day columns where written, else the day of the date-time
// columns the invoices of this system are issued with.
const char *const kEmissao = "coalesce(NT.DATA_EMISSAO, cast(NT.DATA_HORA_EMISSAO as date))";
const char *const kEntradaSaida = "coalesce(NT.DATA_SAIDA_ENTRADA, cast(NT.DATA_HORA_SAIDA_ENTRADA as date))";

// Every part of an address as text, empty when null.
QString T(const char *pColuna)
{
    return S("coalesce(%1, '')").arg(S(pColuna));
}

// The invoice's own address when it has one, else the party's main address.
QString Endereco(const char *pColuna)
{
    // The NE row decides for the whole address: when it exists, a null column in it gives an empty
    // text and is not filled from the party's address.
    return S("coalesce(IIF(NE.ID is null, CE.%1, NE.%1), '')").arg(S(pColuna));
}

}  // namespace

QString TSel_NotaFiscal::RetornaSQL()
{
    // The invoice's own address refers to a municipality row, so its city name comes from MUN,
    // while the party's address holds the city as text.
    const QString lCidade = S("coalesce(IIF(NE.ID is null, CE.CIDADE, MUN.MUNICIPIO), '')");
    QString s = S("select ");
    if (FirstOne)
        s += S("first 1 ");
    // The series is padded to three characters: empty or null gives 000, 1 gives 001, 12 gives
    // 012. RetornaFiltro tests the raw NT.SERIE, not this text.
    s += S("NT.ID, CAD.ID ID_CLIENTE, NT.NRO_NOTA, NT.QUANTIDADE, NT.MODELO_DOC_FISCAL,\r"
           "cast(case char_length(coalesce(NT.SERIE, '')) when 0 then '000' when 1 then '00' || NT.SERIE "
           "when 2 then '0' || NT.SERIE when 3 then NT.SERIE end as varchar(3)) SERIE,\r"
           "NT.FK_EMPRESA, NT.FK_CADASTRO, NT.FK_PEDIDO,\r"
           "cast(CAD.RAZAO_SOCIAL as varchar(100)) LKP_RAZAO_SOCIAL, cast(CAD.RAZAO_SOCIAL as varchar(100)) CLIENTE,\r"
           "cast(EMP.RAZAO_SOCIAL as varchar(100)) LKP_EMPRESA, cast(TRANSP.RAZAO_SOCIAL as varchar(100)) "
           "LKP_TRANSPORTADORA,\r");
    s += S("cast(%1 as varchar(100)) CIDADE, cast(%2 as varchar(2)) UF, cast(%1 as varchar(100)) CIDADE_CAD, "
           "cast(%2 as varchar(2)) UF_CAD,\r")
             .arg(lCidade, Endereco("UF"));
    s += S("cast(%1 || ' ' || %2 as varchar(50)) ENDERECO,\r"
           "cast(%1 || ' ' || %2 || ', ' || %3 as varchar(100)) ENDERECO2,\r"
           "cast(%4 as varchar(20)) BAIRRO, cast(%5 as varchar(20)) CEP,\r")
             .arg(Endereco("TIPO"), Endereco("LOGRADOURO"), Endereco("NUMERO"), Endereco("BAIRRO"), Endereco("CEP"));
    // END_CAD reads CE directly, so it shows the party's main address even when the invoice has
    // its own, unlike ENDERECO. T is needed on each part because one null operand makes a whole
    // SQL concatenation null.
    s += S("cast(EE.CIDADE as varchar(100)) CIDADE_EMP, cast(EE.UF as varchar(2)) UF_EMP,\r"
           "cast(%1 || ' ' || %2 || ', N° ' || %3 as varchar(50)) ENDERECO_EMP,\r"
           "cast(%4 || ', ' || %5 || ' , ' || %6 || ' , ' || %7 as varchar(100)) END_CAD,\r"
           "cast(EE.FONE as varchar(15)) TELEFONE_EMP, cast(EE.BAIRRO as varchar(20)) BAIRRO_EMP, "
           "cast(EE.CEP as varchar(20)) CEP_EMP,\r"
           "TP.TIPO LKP_TIPO_PEDIDO, cast(TP.DESCRICAO as varchar(50)) LKP_TIPO_PEDIDO_DESCRICAO,\r"
           "%8 DATA_EMISSAO, %9 DATA_SAIDA_ENTRADA, NT.DATA_COMPETENCIA, NT.STATUS, NT.TOTAL_NOTA,\r"
           "cast(PED.NRO_PEDIDO as varchar(50)) NRO_PEDIDO,\r")
             .arg(T("EE.TIPO"), T("EE.LOGRADOURO"), T("EE.NUMERO"), T("CE.LOGRADOURO"), T("CE.NUMERO"), T("CE.BAIRRO"),
                  T("CE.CEP"), S(kEmissao), S(kEntradaSaida));
    s += S("cast(%1 || ', ' || %2 || ' , ' || %3 || ', ' || %4 as varchar(100)) END_ENT_CAD,\r"
           "cast(TE.FONE as varchar(20)) LKP_TRANSPFONE,\r"
           "cast(%5 || ' ' || %6 || ',' || %1 || ' - ' || %3 as varchar(100)) ENDERECO3,\r")
             .arg(Endereco("LOGRADOURO"), Endereco("NUMERO"), Endereco("BAIRRO"), Endereco("CEP"), Endereco("TIPO"),
                  Endereco("LOGRADOURO"));
    // Markers %1 to %6 build the text from the party's address, %7 to %10 from the invoice's own.
    // The first arg call fills nine markers, and the second fills the one left over.
    s += S("cast(IIF(NE.ID is null, %1 || %2 || ',' || %3 || ' - ' || %4 || ' - ' || %5 || ' - ' || %6, "
           "%7 || '.' || %8 || ',' || %9 || ' - ' || %10) as varchar(100)) ENDERECO4,\r")
             .arg(T("CE.TIPO"), T("CE.LOGRADOURO"), T("CE.NUMERO"), T("CE.BAIRRO"), T("CE.CIDADE"), T("CE.UF"),
                  T("NE.TIPO"), T("NE.LOGRADOURO"), T("NE.NUMERO"))
             .arg(T("NE.BAIRRO"));
    s += S("cast(%1 || ' ' || %2 || ',    ' || %3 || ' - ' || %4 as varchar(100)) ENDERECO_EMP2,\r"
           "cast(coalesce(EE.CIDADE, ' ') || ' - ' || %5 || ' TEL:' || %6 as varchar(100)) ENDERECO_EMP3,\r"
           "cast(coalesce(EE.CIDADE, ' ') || ' - ' || %5 || ' CEP:' || %7 as varchar(100)) ENDERECO_EMP4,\r"
           "cast(%1 || ' ' || %2 || ', N° ' || %3 || ' - ' || %8 as varchar(100)) ENDERECO_EMP5,\r")
             .arg(T("EE.TIPO"), T("EE.LOGRADOURO"), T("EE.NUMERO"), T("EE.BAIRRO"), T("EE.UF"), T("EE.FONE"),
                  T("EE.CEP"), T("EE.COMPLEMENTO"));
    // The key and receipt time come from the document row with the lowest ID, so several documents
    // do not repeat the invoice. The inner joins drop an invoice whose party or company has no
    // address of type 0. The carrier's address type is tested in its join, since in the where
    // clause it would drop invoices without a carrier.
    s += S("cast(EMP.E_MAIL as varchar(100)) EMAIL, cast(EMP.CNPJ_CPF as varchar(100)) CNPJCPF_EMP,\r"
           "cast(CAD.CNPJ_CPF as varchar(100)) CNPJCPF_CAD, cast(CE.FONE as varchar(15)) TELEFONE_CAD, EMP.FOTO LOGO,\r"
           "cast((select first 1 X.CHAVE_ACESSO from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = NT.ID order by X.ID) "
           "as varchar(100)) LKP_CHAVE_ACESSO,\r"
           "(select first 1 X.DATA_RECEBIMENTO from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = NT.ID order by X.ID) "
           "LKP_DATA_RECEBIMENTO,\r"
           "NT.EMISSAO_TIPO, NT.NFE_FORMA_EMISSAO_STATUS\r"
           "from NOTA_FISCAL NT\r"
           "inner join CADASTRO CAD on (CAD.ID = NT.FK_CADASTRO)\r"
           "inner join CADASTRO_ENDERECO CE on (CE.FK_CADASTRO = CAD.ID and CE.TIPO_ENDERECO = 0)\r"
           "inner join TIPO_PEDIDO TP on (TP.ID = NT.FK_TIPO_PEDIDO)\r"
           "inner join CADASTRO EMP on (EMP.ID = NT.FK_EMPRESA)\r"
           "inner join CADASTRO_ENDERECO EE on (EE.FK_CADASTRO = EMP.ID and EE.TIPO_ENDERECO = 0)\r"
           "left join CADASTRO TRANSP on (TRANSP.ID = NT.FK_TRANSPORTADORA)\r"
           "left join CADASTRO_ENDERECO TE on (TE.FK_CADASTRO = TRANSP.ID and TE.TIPO_ENDERECO = 0)\r"
           "left join NOTA_FISCAL_ENDERECO NE on (NE.FK_NOTA_FISCAL = NT.ID)\r"
           "left join UF_MUNICIPIO_IBGE MUN on (MUN.ID = NE.FK_UF_MUNICIPIO_IBGE)\r"
           "left join PEDIDO PED on (PED.ID = NT.FK_PEDIDO)");
    // The call is virtual, so conditions added by a descendant reach the query here.
    const QString f = RetornaFiltro();
    if (!f.trimmed().isEmpty())
        s += S("\rwhere ") + f;
    return s + S("\rorder by ") + Ordenacao();
}

// Neither date expression contains a mark, so the second replacement cannot disturb the first.
QString TSel_NotaFiscal::Ordenacao() const
{
    return OrdenacaoPorCampos().replace(S("%E"), S(kEmissao)).replace(S("%S"), S(kEntradaSaida));
}

// OrdemCons counts only when it is set and FirstOne is off; otherwise Ordem applies. With FirstOne
// on, OrdemCons at CnsOrd_ID and Ordem at its default, the single row returned is the latest by
// issue date, not by ID.
QString TSel_NotaFiscal::OrdenacaoPorCampos() const
{
    if (FirstOne || OrdemCons == CnsOrd_Nenhuma)
        switch (Ordem) {
        case NtOr_NroNota:
            return S("NT.NRO_NOTA desc, %E desc, %S desc");
        case NtOr_NroNotaAsc:
            return S("NT.NRO_NOTA, %E, %S");
        case NtOr_DataEntradaSaida:
            return S("%S desc, NT.NRO_NOTA desc");
        default:
            return S("%E desc, %S desc, NT.NRO_NOTA desc");
        }
    switch (OrdemCons) {
    case CnsOrd_DataEnt:
        return S("%S desc, NT.ID desc");
    case CnsOrd_DataEmissao:
        return S("%E desc, NT.ID desc");
    case CnsOrd_ID:
        return S("NT.ID desc");
    case CnsOrd_Status:
        return S("NT.STATUS, NT.ID desc");
    default:
        return S("NT.NRO_NOTA desc, %E desc");
    }
}

// A property at its neutral value adds no condition: 0 for IDs and numbers, kNenhum for Status and
// Modelo, empty for texts, false for switches. Renaming an alias in RetornaSQL breaks the
// conditions here.
QString TSel_NotaFiscal::RetornaFiltro()
{
    QString f;
    if (EmpresaID != 0)
        Numero(f, "NT.FK_EMPRESA", EmpresaID);
    if (CadastroID != 0)
        Numero(f, "NT.FK_CADASTRO", CadastroID);
    if (TipoPedidoID != 0)
        Numero(f, "NT.FK_TIPO_PEDIDO", TipoPedidoID);
    if (!FTipoPedidoTipo.isEmpty()) {
        TArrayOfInteger lTipos;
        for (const int t : FTipoPedidoTipo)
            lTipos.push_back(t);
        TPZ_DataBase::FiltraNros(f, S("TP.TIPO"), lTipos);
    }
    if (ID != 0)
        Numero(f, "NT.ID", ID);
    // Operator text goes through the builders' quoting, never concatenated.
    if (!EntradaSaida.trimmed().isEmpty())
        TPZ_DataBase::FiltraStr(f, S("NT.ENTRADA_SAIDA"), EntradaSaida.trimmed().left(1));
    if (SomenteEmissaoPropria)
        Numero(f, "NT.EMISSAO_TIPO", 0);
    if (NumeroNota != 0)
        Numero(f, "NT.NRO_NOTA", NumeroNota);
    if (PedidoID != 0)
        Numero(f, "NT.FK_PEDIDO", PedidoID);
    if (!PedidoNro.isEmpty())
        TPZ_DataBase::FiltraStr(f, S("PED.NRO_PEDIDO"), PedidoNro);
    if (TipoPedidoNFImp)
        TPZ_DataBase::Filtro(f, S("TP.NOTA_FISCAL_IMPRIME like 'S'"));
    // The neutral value is -1 because 0 is itself a model code, as the Status conditions below
    // show.
    if (Modelo != kNenhum)
        Numero(f, "NT.MODELO_DOC_FISCAL", Modelo);
    if (!NroSerie.isEmpty())
        TPZ_DataBase::FiltraStr(f, S("NT.SERIE"), NroSerie);
    // Compares totals of the whole invoice, not item by item: quantities of 10 and 5 with 12 used
    // pass as 12 < 15, and with 15 used they do not. The coalesce turns the null sum of no rows
    // into 0, so an invoice with nothing used passes and one without items fails.
    if (ComSaldoDevolucao)
        TPZ_DataBase::Filtro(f, S("coalesce((select sum(L.QUANTIDADE_USADA) from NOTA_FISCAL_ITEM_LOTE L "
                                  "inner join NOTA_FISCAL_ITEM I on (I.ID = L.FK_NF_ITEM_ORIGEM) "
                                  "where I.FK_NOTA_FISCAL = NT.ID), 0) < "
                                  "coalesce((select sum(I.QUANTIDADE) from NOTA_FISCAL_ITEM I "
                                  "where I.FK_NOTA_FISCAL = NT.ID), 0)"));
    // Two values are worked out from other columns, both starting from a stored status of 1.
    // NtSt_NaoConfirmado wants no document row; the others require one, so a plain status does not
    // find invoices without a document. StatusFiltroTipo affects only the plain comparison.
    if (Status != kNenhum) {
        const QString lTemDocumento = S("exists (select 1 from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = NT.ID)");
        if (Status == NtSt_NaoConfirmado) {
            TPZ_DataBase::Filtro(f, S("NT.STATUS = 1 and NT.EMISSAO_TIPO = 0 and NT.MODELO_DOC_FISCAL in (0, 24, 33, 32) "
                                      "and not ") + lTemDocumento);
        } else {
            if (Status == NtSt_ContingenciaNaoEnviada)
                TPZ_DataBase::Filtro(f, S("NT.STATUS = 1 and NT.NFE_FORMA_EMISSAO_STATUS = 1"));
            else
                Numero(f, "NT.STATUS", Status, StatusFiltroTipo);
            TPZ_DataBase::Filtro(f, lTemDocumento);
        }
    }
    const QString lModelos = NotaFiscalTextos::CondicaoModeloNota(ModeloNota, S("NT.MODELO_DOC_FISCAL"));
    if (!lModelos.isEmpty())
        TPZ_DataBase::Filtro(f, lModelos);
    // Without both dates, in order, and a PeriodoTipo, no date condition is added. A period from
    // the 10th back to the 5th is ignored rather than refused, and invoices of any date pass.
    if (DataIni != 0 && DataFim != 0 && DataIni <= DataFim) {
        const char *lData = PeriodoTipo == NtDtTp_Emissao       ? kEmissao
                            : PeriodoTipo == NtDtTp_EntradaSaida ? kEntradaSaida
                            : PeriodoTipo == NtDtTp_Competencia  ? "NT.DATA_COMPETENCIA"
                                                                 : nullptr;
        if (lData)
            TPZ_DataBase::FiltraData(f, S(lData), DataIni, DataFim);
    }
    return f;
}

// Abrir calls this after each successful load, so a new filter property must be reset here too, or
// it would carry over into the next one.
void TSel_NotaFiscal::LimpaFiltro()
{
    // ModeloNota stays: a caller's group of models outlives the loads.
    ID = EmpresaID = CadastroID = TipoPedidoID = NumeroNota = PedidoID = 0;
    FTipoPedidoTipo.clear();
    PedidoNro.clear();
    EntradaSaida.clear();
    PeriodoTipo = NtDtTp_Nenhum;
    DataIni = DataFim = 0;
    Ordem = NtOr_DataEmissao;
    OrdemCons = CnsOrd_Nenhuma;
    Status = kNenhum;
    StatusFiltroTipo = Igual;
    TipoPedidoNFImp = false;
    Modelo = kNenhum;
    FirstOne = false;
    ComSaldoDevolucao = false;
    NroSerie.clear();
    SomenteEmissaoPropria = false;
}

// A failed load is rolled back and its exception passed on before LimpaFiltro runs, so the
// properties keep their values.
void TSel_NotaFiscal::Abrir()
{
    // The SQL is built from the properties before the reset clears them.
    Transaction()->StartTransaction();
    try {
        LoadFromDB();
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
    LimpaFiltro();
    Ligar();
}

void TSel_NotaFiscal::Ligar()
{
    TDtSetTemp *d = DtSet();
    if (TField *f = d->FindField(S("TOTAL_NOTA")))
        f->SetDisplayFormat(S(",0.00"));
    for (const char *c : {"LKP_TIPO_PEDIDO", "STATUS"})
        if (TField *f = d->FindField(S(c)))
            f->OnGetText = &TSel_NotaFiscal::DataSetOnGetText;
}

// Uses the code as a position in the text list; a code outside it gives an empty text. A status of
// 1 is then refined from other columns of the same row, since the stored code alone does not tell
// these cases apart.
void TSel_NotaFiscal::DataSetOnGetText(TField *Sender, QString &Text, bool)
{
    if (Sender->IsNull())
        return;
    const int lCodigo = Sender->AsInteger();
    const bool lTipo = Sender->FieldName().compare(S("LKP_TIPO_PEDIDO"), Qt::CaseInsensitive) == 0;
    const QStringList &l = lTipo ? PedidoTextos::TipoPedidoTipo() : NotaFiscalTextos::Status();
    Text = lCodigo >= 0 && lCodigo < l.size() ? l.at(lCodigo) : QString();
    if (lTipo || lCodigo != 1)
        return;
    TDataSet *d = Sender->DataSet();
    // A missing or null field gives -1, so it is not mistaken for 0, which is both an issue type
    // and a model code tested below.
    const auto lInteiro = [d](const char *c) {
        TField *f = d->FindField(S(c));
        return f && !f->IsNull() ? f->AsInteger() : -1;
    };
    TField *lChave = d->FindField(S("LKP_CHAVE_ACESSO"));
    const int lModelo = lInteiro("MODELO_DOC_FISCAL");
    if (lInteiro("EMISSAO_TIPO") == 0 && (lModelo == 0 || lModelo == 24 || lModelo == 32 || lModelo == 33) &&
        (!lChave || lChave->AsString().isEmpty()))
        Text = S("Nao Confirmado");
    // Tested last, so this text wins when both cases apply.
    if (lInteiro("NFE_FORMA_EMISSAO_STATUS") == 1)
        Text = S("Contingencia Nao Transmitida");
}
