// The header of a document: identification, issuer, parties allowed to download the XML,
// recipient, pick-up and delivery places, technical responsible, totals, additional
// information, transport and export.
#include "emission/TExp_NotaFiscalEletronica.h"

#include <QRandomGenerator>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TCacheTBase.h"
#include "TDOZuNFe.h"
#include "TNFe.h"
#include "TPZ_Versao.h"
#include "config/files/TSefazCfgIni.h"
#include "emission/EmissaoConsultas.h"
#include "emission/EmissaoLeitura.h"
#include "emission/EmissaoTabelas.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

using namespace EmissaoLeitura;

namespace {

// The free texts of the document as the layout takes them: printable Latin-1 only. The
// notices and observations carry Windows-1252 dashes and quotes, and operators type line
// breaks; any of them makes SEFAZ refuse the whole document by its schema.
QString TextoDoLeiaute(const QString &pTexto)
{
    // Each UTF-16 unit is mapped on its own, so a line break, a tab or any unit above 0xFF becomes
    // one space. An ellipsis turns into three characters, so the result can be longer than the
    // input and a length limit must be applied after this call, not before.
    QString r;
    r.reserve(pTexto.size());
    for (const QChar c : pTexto) {
        const char16_t u = c.unicode();
        if (u == 0x2013 || u == 0x2014 || u == 0x2212)
            r += u'-';
        else if (u == 0x2018 || u == 0x2019)
            r += u'\'';
        else if (u == 0x201C || u == 0x201D)
            r += u'"';
        else if (u == 0x2026)
            r += QStringLiteral("...");
        else if (u < 0x20 || u > 0xFF)
            r += u' ';
        else
            r += c;
    }
    return r.trimmed();
}

// The preferred telephone of an address row, else its first one that has a digit.
QString Telefone(TAbsStatement &q)
{
    // A preferred number counts only if it has a digit; otherwise the four columns are tried in a
    // fixed order, with the fax last. When none has a digit, the preferred column's text is
    // returned as it stands, which may be empty.
    QString lFone;
    switch (Inteiro(q, "FONE_PREFERENCIAL")) {
    case 0: lFone = Texto(q, "FONE"); break;
    case 1: lFone = Texto(q, "FONE_OUTRO"); break;
    case 2: lFone = Texto(q, "CELULAR"); break;
    default: break;
    }
    if (TemDigito(lFone))
        return lFone;
    for (const char *c : {"FONE", "FONE_OUTRO", "CELULAR", "FAX"})
        if (TemDigito(Texto(q, c)))
            return Texto(q, c);
    return lFone;
}

int CEP(TAbsStatement &q)
{
    // The postal code travels as an integer, so leading zeros are lost: the digits 01310100 become
    // 1310100. Text that does not convert gives 0.
    return TPZ_String::GetNumber(Texto(q, "CEP")).toInt();
}

QString Logradouro(TAbsStatement &q)
{
    return Texto(q, "TIPO") + S(" ") + Texto(q, "LOGRADOURO");
}

// An address counts as the recipient's when street and district say something.
bool EnderecoUtil(TAbsStatement &q)
{
    // The length is that of both texts joined, so one can make up for the other: "A" with "Centro"
    // has 7 characters and fails, "Rua A" with "Centro" has 11 and passes.
    return (Texto(q, "LOGRADOURO") + Texto(q, "BAIRRO")).trimmed().length() > 7;
}

// Numeric codes that must not be used, compared as text with the decimal form of cNF. An int
// prints no leading zeros, which is why 01234567 is listed as 1234567 and eight zeros as a single
// 0.
const QString kNumerosProibidos[] = {
    S("0"),        S("11111111"), S("22222222"), S("33333333"), S("44444444"), S("55555555"), S("66666666"),
    S("77777777"), S("88888888"), S("99999999"), S("12345678"), S("23456789"), S("34567890"), S("45678901"),
    S("56789012"), S("67890123"), S("78901234"), S("89012345"), S("90123456"), S("1234567"),
};

}  // namespace

// The order matters. GerarDestinatario compares the recipient's state with the one GerarEmitente
// stored, and it completes the Ide group that GerarIdentificacao began. Every step expects the
// invoice and company queries to be open on their row, and a validation exception leaves pNFe
// partly filled.
void TExp_NotaFiscalEletronica::GerarCabecalho(TNFe &pNFe)
{
    GerarIdentificacao(pNFe);
    GerarTotais(pNFe);
    GerarInfAdic(pNFe);
    GerarEmitente(pNFe);
    GerarAutXML(pNFe);
    GerarDestinatario(pNFe);
    // This must follow GerarDestinatario, which would otherwise overwrite the fixed text with the
    // real name. A consumer receipt without an identified recipient has no name and stays without
    // one.
    if (FDoZuNFE->Configuracoes().WebServices().Ambiente() == taHomologacao && !pNFe.Dest.xNome.trimmed().isEmpty())
        pNFe.Dest.xNome = S("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    GerarTransporte(pNFe);
    GerarRetiradaEntrega(pNFe);
}

void TExp_NotaFiscalEletronica::GerarIdentificacao(TNFe &pNFe)
{
    TAbsQuery &nf = *FSQLNotaFiscal;
    TIde &ide = pNFe.Ide;
    const qint32 lId = Inteiro(nf, "ID");
    pNFe.infNFe.ID = QString::number(lId);

    // The technical responsible is sent only for states whose configuration asks for it; elsewhere
    // the group is left untouched.
    if (TSefazCfgIni::RetornaConfigs(FDoZuNFE->Configuracoes().WebServices().UF()).ResposavelTecnico) {
        pNFe.infRespTec.CNPJ = FConfiguracao.RespTecCNPJ;
        pNFe.infRespTec.xContato = FConfiguracao.RespTecContato;
        pNFe.infRespTec.email = FConfiguracao.RespTecEmail;
        pNFe.infRespTec.fone = FConfiguracao.RespTecFone;
    }

    ide.natOp = Texto(nf, "LKP_TIPO_PEDIDO").left(60);

    // The purpose: a stored 0 is derived from the order type and the CFOP and written back
    // at once, so it stays written whatever fails afterwards.
    ide.finNFe = fnNormal;
    // Stored values: 0 not decided, 1 complementary, 2 adjustment, 3 return, 4 credit. A value
    // outside 0 to 5 keeps fnNormal.
    const int lFinalidade = Inteiro(nf, "NFE_EMISSAO_FINALIDADE");
    const int lTipoPedido = Inteiro(nf, "LKP_TIPO_PEDIDO_TIPO");
    // The three tests are not exclusive and the last match wins. An order of type 6 with a return
    // CFOP is first complementary and then becomes a return, stored as 3; type 27 is an adjustment
    // whatever its CFOP.
    if (lFinalidade == 0) {
        int lDerivada = 0;
        if (lTipoPedido == 6 || lTipoPedido == 15) {
            ide.finNFe = fnComplementar;
            lDerivada = 1;
        }
        if (lTipoPedido == 2 || lTipoPedido == 3 || EmissaoTabelas::CfopDevolucao(Texto(nf, "CFOP"))) {
            ide.finNFe = fnDevolucao;
            lDerivada = 3;
        }
        if (lTipoPedido == 27) {
            ide.finNFe = fnAjuste;
            lDerivada = 2;
        }
        // When no rule matches, nothing is written: the column stays 0 and the purpose is derived
        // again the next time.
        if (lDerivada != 0)
            AtualizarFinalidade(lId, lDerivada);
    } else if (lFinalidade == 4) {
        // A credit note needs a type from 1 to 6. Its description replaces the order type already
        // put in natOp, so this has to run after that assignment.
        const int lCredito = Inteiro(nf, "TPNFCREDITO");
        if (lCredito < 1 || lCredito > 6)
            throw TExceptionValidacao(S("Tipo de Credito ainda não implementado!"));
        ide.finNFe = fnCredito;
        ide.natOp = EmissaoTabelas::DescricaoCredito(lCredito).left(60);
        ide.tpNFCredito = TtpNFCredito(lCredito);
    } else if (lFinalidade >= 1 && lFinalidade <= 5) {
        // A purpose stored by the invoice rules is the document's.
        ide.finNFe = TdznFinalidadeNFe(lFinalidade);
    }

    const TVersaoSistema v = TPZ_Versao::GetCurrentVersion();
    // The layout takes 20 characters here; the prefix uses 7, which leaves 13 for the version.
    ide.verProc = (S("Zelnr3_") + TPZ_Versao::GetVersion(v)).left(20);

    // The numeric code: the invoice id's eight digits before its last, never a guessable
    // value nor the document number.
    const QString t = QString::number(lId);
    // Id 1357924680 gives 35792468, and the nine-digit 135792468 gives 13579246. An id of up to
    // eight digits is used whole, its last digit included.
    ide.cNF = t.length() <= 8 ? lId : t.mid(t.length() - 9, 8).toInt();
    ide.nNF = Inteiro(nf, "NRO_NOTA");
    // The code may neither repeat the document number nor be one of the listed values. This check
    // needs nNF, so it comes after that is read.
    bool lProibido = ide.cNF == ide.nNF;
    for (const QString &n : kNumerosProibidos)
        lProibido = lProibido || QString::number(ide.cNF) == n;
    // The upper bound is exclusive, so the draw runs from 11111112 to 21111110 and has eight
    // digits. Unlike the value taken from the id, it cannot be worked out again from the invoice.
    if (lProibido)
        ide.cNF = int(QRandomGenerator::securelySeeded().bounded(11111112, 21111111));

    const QString lSerie = Texto(nf, "SERIE");
    // Series 0 is accepted because it has a digit; only a null or a text without digits is
    // refused.
    if (Nulo(nf, "SERIE") || !TemDigito(lSerie))
        throw TExceptionValidacao(S("Campo Série não foi informado no documento fiscal!"));
    ide.serie = TPZ_String::GetNumber(lSerie).toInt();

    ide.dEmi = Data(nf, "DATA_HORA_EMISSAO");
    const int lModeloDoc = Inteiro(nf, "MODELO_DOC_FISCAL");
    // The expected delivery date is sent only for model 55, and without its time of day.
    if (!Nulo(nf, "DPREVENTREGA") && NotaFiscalTextos::ModeloCodigo(lModeloDoc) == S("55"))
        ide.dPrevEntrega = DateOf(Data(nf, "DPREVENTREGA"));

    if (Nulo(nf, "MODELO_DOC_FISCAL"))
        throw TExceptionValidacao(S("Modelo de Documento Fiscal Não Informado!"));
    // The column holds an internal number that ModeloCodigo turns into the fiscal code. Only 55
    // and 65 go on; any other code ends in the exception below.
    const QString lCodigo = NotaFiscalTextos::ModeloCodigo(lModeloDoc);
    ide.modelo = lCodigo.toInt();
    if (lCodigo == S("55")) {
        ide.tpImp = Inteiro(*FSQLEmpresa, "NFE_FORMATO_IMPRESSAO_DANFE") == 1 ? tiPaisagem : tiRetrato;
    } else if (lCodigo == S("65")) {
        const int lEmail = Inteiro(nf, "NFCE_SOMENTE_EMAIL");
        ide.tpImp = lEmail == 1 || lEmail == 2 ? tiMsgEletronica : tiNFCe;
    } else {
        throw TExceptionValidacao(S("Modelo de Documento Inválido!"));
    }

    // Without the "S" flag the exit date is not set, even if the invoice has one stored.
    if (Texto(nf, "NFE_DATA_SAIDA_IMPRIME") == S("S"))
        ide.dSaiEnt = Data(nf, "DATA_HORA_SAIDA_ENTRADA");
    // Only the first letter is tested, so "E" and "Entrada" mean the same. With any other text
    // tpNF keeps the value it already had.
    const QString lEntradaSaida = Texto(nf, "LKP_TpPed_EntradaSaida").trimmed().toUpper();
    if (lEntradaSaida.startsWith(QLatin1Char('E')))
        ide.tpNF = tnEntrada;
    else if (lEntradaSaida.startsWith(QLatin1Char('S')))
        ide.tpNF = tnSaida;
    const int lOperacao = Inteiro(nf, "OPERACAO_FINALIDADE");
    ide.indFinal = lOperacao == 1 || lOperacao == 2 ? cfConsumidorFinal : cfNao;

    // For these purposes the stored presence is not read at all, so a value that the switch would
    // refuse does not stop them.
    if (ide.finNFe == fnComplementar || ide.finNFe == fnAjuste || ide.finNFe == fnCredito) {
        ide.indPres = pcNao;
    } else {
        switch (Inteiro(nf, "INDICACAO_PRESENCA")) {
        case 0: ide.indPres = pcNao; break;
        case 1: ide.indPres = pcPresencial; break;
        case 2: ide.indPres = pcInternet; break;
        case 3: ide.indPres = pcTeleatendimento; break;
        case 4: ide.indPres = pcEntregaDomicilio; break;
        case 5: ide.indPres = pcOutros; break;
        case 6: ide.indPres = pcPresencialForaEstabelecimento; break;
        default: throw TExceptionRecursoNaoDisponivel(S("Indicação de presença não disponivel !(Nfe4.0)"));
        }
    }
    if (FReforma && ide.indPres == pcPresencialForaEstabelecimento)
        ide.cMunFGIBS = Inteiro(nf, "CMUNFGIBS");

    ide.indIntermed = Inteiro(nf, "ECM_TIPO_INTEGRACAO") != 0 ? iiOperacaoComIntermediador : iiOperacaoSemIntermediador;
    // This overrides the line above and needs indPres to be final. An invoice from an integrated
    // shop still gets iiSemOperacao when the sale is made in person; only internet, telephone,
    // home delivery and other sales keep the intermediary indicator.
    if (ide.indPres == pcNao || ide.indPres == pcPresencial || ide.indPres == pcPresencialForaEstabelecimento)
        ide.indIntermed = iiSemOperacao;

    ide.cUF = Inteiro(*FSQLEmpresa, "CODIGO_UF");
    ide.cMunFG = Inteiro(*FSQLEmpresa, "CODIGO_MUNICIPIO");

    // A complementary document must point to at least one earlier one. The test holds for a
    // purpose derived above as well as for a stored one.
    if (ide.finNFe == fnComplementar && FSQLNotaFiscalReferenciada->Eof())
        throw TExceptionValidacao(S("Não foi informado nessa nota complementar a nota a ser complementada!"));
}

// The totals come from the columns stored in the invoice header; nothing is summed from the items
// here, so those columns must be up to date before this runs.
void TExp_NotaFiscalEletronica::GerarTotais(TNFe &pNFe)
{
    TAbsQuery &nf = *FSQLNotaFiscal;
    TICMSTot &t = pNFe.Total.ICMSTot;
    // Services count as products here and are repeated in the ISSQN group below: 100 of products
    // and 40 of services give vProd 140 and vServ 40.
    t.vProd = Moeda(Valor(nf, "TOTAL_PRODUTO") + Valor(nf, "TOTAL_SERVICO"));
    t.vFrete = Moeda(nf, "TOTAL_FRETE");
    t.vSeg = Moeda(nf, "TOTAL_SEGURO");
    t.vDesc = Moeda(nf, "TOTAL_DESCONTO");
    t.vIPI = Moeda(nf, "TOTAL_IPI_VALOR");
    t.vOutro = Moeda(nf, "OUTRAS_DESPESAS_ACESSORIAS");
    t.vNF = Moeda(nf, "TOTAL_NOTA");
    t.vBC = Moeda(nf, "TOTAL_ICMS_BASE");
    t.vICMS = Moeda(nf, "TOTAL_ICMS_VALOR");
    t.vBCST = Moeda(nf, "TOTAL_SUBS_TRIB_BASE");
    t.vST = Moeda(nf, "TOTAL_SUBS_TRIB_VALOR");
    t.vPIS = Moeda(nf, "PIS_PASEP");
    t.vCOFINS = Moeda(nf, "COFINS");
    t.vII = Moeda(nf, "IMPORTACAO_IMPOSTO");
    t.vTotTrib = Moeda(nf, "TOTAL_TRIBUTOS_VALOR");
    t.vFCPUFDest = Moeda(nf, "TOTAL_PICMS_CP");
    t.vICMSUFDest = Moeda(nf, "TOTAL_PICMS_ICMS_PAR_DEST");
    t.vICMSUFRemet = Moeda(nf, "TOTAL_PICMS_ICMS_PAR_REMT");
    t.vFCP = Moeda(nf, "TOTAL_FCP_VALOR");
    t.vFCPST = Moeda(nf, "TOTAL_FCP_ST_VALOR");
    t.vFCPSTRet = Moeda(nf, "TOTAL_FCP_ST_RET_VALOR");
    t.vIPIDevol = Moeda(nf, "TOTAL_IPI_DEVOL");
    t.vICMSDeson = Moeda(nf, "TOTAL_ICMS_DESONERADO");
    // This is a quantity, not an amount of money, and so keeps four decimals.
    t.qBCMonoRet = Casas(nf, "QBCMONORET", 4);
    t.vICMSMonoRet = Moeda(nf, "VICMSMONORET");

    // The IBS, CBS and IS totals are filled only when the tax reform applies. These fields take
    // doubles, so the lambda converts each value after Moeda has treated it.
    if (FReforma) {
        const auto m = [&nf](const char *c) { return Moeda(nf, c).ToDouble(); };
        TIBSCBSTot &r = pNFe.Total.IBSCBSTot;
        pNFe.Total.ISTot.vIS = m("TOTAL_IS");
        r.vBCIBSCBS = m("TOTAL_RTC_BS");
        r.gIBS.gIBSUFTot.vDif = m("TOTAL_IBS_UF_DIF");
        r.gIBS.gIBSUFTot.vIBSUF = m("TOTAL_IBS_UF");
        r.gIBS.gIBSMunTot.vDif = m("TOTAL_IBS_MUN_DIF");
        r.gIBS.gIBSMunTot.vIBSMun = m("TOTAL_IBS_MUN");
        r.gIBS.vIBS = m("TOTAL_IBS");
        r.gCBS.vDif = m("TOTAL_CBS_DIF");
        r.gCBS.vCBS = m("TOTAL_CBS");
        pNFe.Total.vNFTot = m("TOTAL_RTC");
    }

    TISSQNtot &iss = pNFe.Total.ISSQNtot;
    // The tax base is the full service value, with no deduction taken off.
    iss.vServ = iss.vBC = Moeda(nf, "TOTAL_SERVICO");
    iss.vISS = Moeda(nf, "TOTAL_ISS_VALOR");
    iss.dCompet = Data(nf, "DATA_HORA_EMISSAO");
    const int lRegime = Inteiro(*FSQLEmpresa, "NFSE_REGIME_ESPECIAL");
    // The column counts from 1 and the enumeration from 0, so 1 to 6 become 0 to 5. Any other
    // value leaves cRegTrib unset.
    if (lRegime >= 1 && lRegime <= 6)
        iss.cRegTrib = TRegTribISSQN(lRegime - 1);

    TretTrib &ret = pNFe.Total.retTrib;
    // Withheld taxes are always sent as zero; no column is read for them.
    ret.vRetPIS = ret.vRetCOFINS = ret.vRetCSLL = ret.vBCIRRF = ret.vIRRF = Currency();
}

void TExp_NotaFiscalEletronica::GerarInfAdic(TNFe &pNFe)
{
    TAbsQuery &nf = *FSQLNotaFiscal;
    TInfAdic &inf = pNFe.InfAdic;
    const qint32 lId = Inteiro(nf, "ID");
    // Clearing first keeps a second run on the same object from repeating the text.
    inf.infCpl.clear();

    const QString lRotulo = S("Nosso número de Pedido:");
    const QString lObs1 = Texto(nf, "OBSERVACAO_1");
    // The order number is added only if the first observation does not already show the label, in
    // any letter case. This keeps it from appearing twice once it is part of the stored text.
    if (FPedidoNumeroImprimir && !Nulo(nf, "FK_PEDIDO") && !lObs1.toUpper().contains(lRotulo.toUpper())) {
        const Variant lNumero = Transaction()->AbsDataBase()->GetLookup(
            Variant(Inteiro(nf, "FK_PEDIDO")), S("ID"), S("PEDIDO"), S("NRO_PEDIDO"), QString(), Transaction(), false);
        // If the order has no number, the label is still printed, alone.
        inf.infCpl = lRotulo + (lNumero.IsNull() || lNumero.IsEmpty() ? QString() : lNumero.AsString());
        AdicionarObservacao(lId, inf.infCpl);
    }

    const int lForma = Inteiro(nf, "NFE_FORMA_EMISSAO");
    // The status alone is enough to call for contingency data, and so is any emission form other
    // than 0 and 3. Form 3 with status 0 skips it; form 3 with status 1 does not.
    if (Inteiro(nf, "NFE_FORMA_EMISSAO_STATUS") == 1 || (lForma != 0 && lForma != 3))
        PreencherContingencia(pNFe);

    // The text is cleaned before it is cut, because the cleaning can lengthen it; the other way
    // round could exceed 5000 characters.
    inf.infCpl = TextoDoLeiaute(inf.infCpl + lObs1 + S(" ") + Texto(nf, "OBSERVACAO_2") + S(" ") +
                                Texto(nf, "OBSERVACAO_3"))
                     .left(5000);
    if (FDoZuNFE->Configuracoes().WebServices().Ambiente() == taHomologacao) {
        // In the test environment the program and database builds go in front, the database one
        // first as it is added last. The second cut is needed because the text may already be
        // full: a 15-character prefix on 5000 characters costs the last 15.
        inf.infCpl = S("Exe :") + QString::number(TPZ_Versao::GetCurrentVersion().Build) + inf.infCpl;
        inf.infCpl = S("BD  :") + QString::number(TCacheTBase::DaBase(Transaction()->AbsDataBase())->GetBuildBD()) +
                     inf.infCpl;
        inf.infCpl = inf.infCpl.left(5000);
    }
    inf.infAdFisco = TextoDoLeiaute(Texto(nf, "OBSERVACAO_ADICIONAL_FISCO"));
    GerarObsCont(pNFe, lId);
}

void TExp_NotaFiscalEletronica::GerarEmitente(TNFe &pNFe)
{
    TAbsQuery &e = *FSQLEmpresa;
    TEmit &lEmit = pNFe.Emit;
    lEmit.CNPJCPF = Alfanumerico(e, "CNPJ_CPF");
    lEmit.IE = Digitos(e, "INSCRICAO_RG");
    // Taking only the digits empties the word ISENTO, so it is put back here. The comparison is
    // exact, in capitals.
    if (lEmit.IE.isEmpty() && Texto(e, "INSCRICAO_RG").trimmed() == S("ISENTO"))
        lEmit.IE = S("ISENTO");
    // Looks for the issuer's tax substitute registration in the customer's state, which consumer
    // receipts do not carry. The first row is used, and only if its registration has a digit.
    if (FNotaFiscalModelo != NFMod_Nota_Fiscal_Eletronica_Consumidor_Final) {
        TAbsQuery q(Transaction());
        q.SQL().SetText(EmissaoConsultas::SubstitutoUF());
        q.ParamByName(S("EmpresaId")).SetAsInteger(Inteiro(*FSQLNotaFiscal, "FK_EMPRESA"));
        q.ParamByName(S("UF")).SetAsString(Texto(*FSQLCadastro, "UF").trimmed());
        q.Open();
        if (!q.Eof() && !Nulo(q, "INSCRICAO_ESTADUAL") && TemDigito(Texto(q, "INSCRICAO_ESTADUAL")))
            lEmit.IEST = Texto(q, "INSCRICAO_ESTADUAL");
        q.Close();
    }
    lEmit.xNome = Texto(e, "RAZAO_SOCIAL").left(60);
    lEmit.xFant = Texto(e, "FANTASIA").left(60);
    if (!Texto(e, "INSCRICAO_MUNICIPAL").trimmed().isEmpty())
        lEmit.IM = Digitos(e, "INSCRICAO_MUNICIPAL");
    if (!Nulo(e, "LKP_CNAE"))
        lEmit.CNAE = Digitos(e, "LKP_CNAE");
    // Zero is a valid stored regime, Simples Nacional, so a missing value needs its own test
    // before the switch.
    if (Nulo(e, "CRT"))
        throw TExceptionValidacao(S("Campo CRT do cadastro da Empresa, com preenchimento invalido!"));
    switch (Inteiro(e, "CRT")) {
    case 0: lEmit.CRT = crtSimplesNacional; break;
    case 1: lEmit.CRT = crtSimplesExcessoReceita; break;
    case 2: lEmit.CRT = crtRegimeNormal; break;
    case 3: lEmit.CRT = crtMEI; break;
    default: throw TExceptionValidacao(S("Campo CRT do cadastro da Empresa, com preenchimento invalido!"));
    }
    TenderEmit &end = lEmit.EnderEmit;
    end.CEP = CEP(e);
    end.xLgr = Logradouro(e);
    end.nro = Texto(e, "NUMERO");
    end.xCpl = Texto(e, "COMPLEMENTO");
    end.xBairro = Texto(e, "BAIRRO").left(50);
    end.cMun = Inteiro(e, "CODIGO_MUNICIPIO");
    end.xMun = Texto(e, "MUNICIPIO");
    end.UF = Texto(e, "UF");
    end.cPais = 1058;
    end.xPais = S("BRASIL");
    end.fone = Telefone(e);
}

void TExp_NotaFiscalEletronica::GerarAutXML(TNFe &pNFe)
{
    const QString lEmitente = Alfanumerico(*FSQLEmpresa, "CNPJ_CPF");
    const QString lDestinatario = Alfanumerico(*FSQLCadastro, "CNPJ_CPF");
    TAbsDataBase *b = Transaction()->AbsDataBase();
    // The accountant's document can be in two places, the fiscal record and the general register,
    // and both are tried. The issuer and the recipient are left out of what is found.
    if (!Nulo(*FSQLEmpresa, "FK_CONTABILISTA")) {
        const Variant lContabilista(Inteiro(*FSQLEmpresa, "FK_CONTABILISTA"));
        for (const Variant &v : {b->GetLookup(lContabilista, S("FK_CADASTRO"), S("CADASTRO_FISCAL"), S("CONTABILISTA_CNPJ"),
                                              QString(), Transaction(), false),
                                 b->GetLookup(lContabilista, S("ID"), S("CADASTRO"), S("CNPJ_CPF"), QString(),
                                              Transaction(), false)}) {
            const QString lDoc = v.IsNull() || v.IsEmpty() ? QString() : TPZ_String::GetNumbersAndLetters(v.AsString());
            if (!lDoc.isEmpty() && lDoc != lEmitente && lDoc != lDestinatario)
                pNFe.autXML.New().CNPJCPF = lDoc;
        }
    }
    for (const QString &a : FAutXml) {
        // The layout takes ten entries at most and the accountant's come first: if both were
        // added, eight configured ones still fit. Empty and repeated documents are skipped without
        // using a place.
        if (pNFe.autXML.Count() >= 10)
            break;
        const QString lDoc = TPZ_String::GetNumbersAndLetters(a);
        bool lPresente = false;
        for (const TautXMLCollectionItem &i : pNFe.autXML)
            lPresente = lPresente || i.CNPJCPF == lDoc;
        if (!lPresente && !lDoc.isEmpty())
            pNFe.autXML.New().CNPJCPF = lDoc;
    }
}

void TExp_NotaFiscalEletronica::GerarDestinatario(TNFe &pNFe)
{
    TAbsQuery &nf = *FSQLNotaFiscal;
    TAbsQuery &cad = *FSQLCadastro;
    TAbsQuery &ent = *FSQLEnderecoEntrega;
    TDest &d = pNFe.Dest;
    const bool lNFCe = FDoZuNFE->Configuracoes().Geral().ModeloDF() == moNFCe;
    // This flag decides what the delivery row means. With 0 it is the recipient's own address;
    // with 1 the address comes from the customer's register, and GerarRetiradaEntrega sends the
    // delivery row as a separate place.
    const int lEnderecoEntrega = Inteiro(nf, "NOTA_FISCAL_ENDERECO_ENTREGA");
    const auto lEmail = [this](const QString &pEmail) { return FConfiguracao.EmailDocumento(pEmail); };
    // Set before anything else because the short path for consumer receipts returns without
    // touching it again.
    d.indIEDest = inNaoContribuinte;

    bool lEndereco = !ent.Eof() && lEnderecoEntrega == 0 && EnderecoUtil(ent);
    if (!lEndereco)
        lEndereco = !cad.Eof() && lEnderecoEntrega == 1 && EnderecoUtil(cad);
    // A consumer receipt with no usable address, or for the default customer, carries only a
    // document, if one was typed, and an e-mail. The return also skips the destination and
    // interstate checks below. A FClientePadrao of 0 means no default customer is set.
    if (lNFCe && (!lEndereco || (FClientePadrao != 0 && Inteiro(cad, "ID") == FClientePadrao))) {
        const QString lDoc = Texto(nf, "CNPJ_CPF_CLIENTE").trimmed();
        if (!lDoc.isEmpty())
            d.CNPJCPF = TPZ_String::GetNumbersAndLetters(lDoc);
        d.Email = lEmail(Texto(nf, "NFCE_EMAIL"));
        return;
    }

    d.xNome = Texto(cad, "RAZAO_SOCIAL");
    d.CNPJCPF = Alfanumerico(cad, "CNPJ_CPF");
    const bool lExterior = Texto(cad, "UF").trimmed() == S("EX");
    // Foreign customers and consumer receipts may go without a document; everyone else may not.
    if (!lExterior && d.CNPJCPF.isEmpty() && !lNFCe)
        throw TExceptionValidacao(S("Destinatário da Nota Fiscal sem CNPJ/CPF !"));
    if (!lExterior && !lNFCe) {
        // Only companies and rural producers can be contributors; other persons keep
        // inNaoContribuinte and send no state registration. Code 2 is exempt and sends none
        // either, while code 9 is a non-contributor that still sends its number.
        if (Texto(cad, "FISICA_JURIDICA") == S("J") || Texto(cad, "CHK_PRODUTOR_RURAL") == S("S")) {
            switch (Inteiro(cad, "CONTRIBUINTE_ICMS")) {
            case 2: d.indIEDest = inIsento; break;
            case 1:
                d.indIEDest = inContribuinte;
                d.IE = Digitos(cad, "INSCRICAO_RG");
                break;
            case 9:
                d.indIEDest = inNaoContribuinte;
                d.IE = Digitos(cad, "INSCRICAO_RG");
                break;
            default: break;
            }
            const QString lIM = Digitos(cad, "INSCRICAO_MUNICIPAL").trimmed();
            if (!lIM.isEmpty())
                d.IM = lIM;
        }
    } else {
        if (lExterior)
            d.idEstrangeiro = Texto(cad, "DOCUMENTO_ESTRANGEIRO").trimmed();
        d.indIEDest = inNaoContribuinte;
    }
    d.ISUF = Texto(cad, "INSCRICAO_SUFRAMA").trimmed();
    d.Email = lEmail(Texto(cad, "E_MAIL"));

    TEnderDest &end = d.EnderDest;
    if (!ent.Eof() && lEnderecoEntrega == 0) {
        end.CEP = CEP(ent);
        end.xLgr = Logradouro(ent);
        end.nro = Texto(ent, "NUMERO");
        end.xCpl = Texto(ent, "COMPLEMENTO");
        end.xBairro = Texto(ent, "BAIRRO").left(50);
        end.cMun = Inteiro(ent, "LKP_MUNICIPIO_CODIGO");
        end.xMun = Texto(ent, "LKP_MUNICIPIO");
        end.UF = Texto(ent, "UF");
    } else {
        end.CEP = CEP(cad);
        end.xLgr = Logradouro(cad);
        end.nro = Texto(cad, "NUMERO");
        end.xCpl = Texto(cad, "COMPLEMENTO");
        end.xBairro = Texto(cad, "BAIRRO").left(50);
        if (!lExterior) {
            end.cMun = Inteiro(cad, "CODIGO_MUNICIPIO");
            end.xMun = Texto(cad, "MUNICIPIO");
            end.UF = Texto(cad, "UF");
        } else {
            // Foreign addresses use fixed codes in place of a municipality. The EX set here is
            // also what the destination test below looks for.
            end.cMun = 9999999;
            end.xMun = S("EXTERIOR");
            end.UF = S("EX");
        }
    }

    // For an issuer in SP, a recipient in SP is internal and one in RJ interstate. For EX the CFOP
    // decides: 5102 stays internal, 7102 is foreign. Consumer receipts stay internal here.
    const bool lOutraUF = end.UF.trimmed() != pNFe.Emit.EnderEmit.UF.trimmed();
    pNFe.Ide.idDest = doInterna;
    if (lOutraUF && FNotaFiscalModelo != NFMod_Nota_Fiscal_Eletronica_Consumidor_Final) {
        if (end.UF.trimmed() != S("EX"))
            pNFe.Ide.idDest = doInterestadual;
        else
            pNFe.Ide.idDest = Texto(nf, "CFOP").trimmed().startsWith(QLatin1Char('5')) ? doInterna : doExterior;
    }
    // The stored choice has the last word on idDest, so it must come after the derivation.
    if (Inteiro(nf, "DESTINO_OPERACAO") == 1)
        pNFe.Ide.idDest = doInterna;
    // This looks at the states, not at idDest, so forcing an internal destination does not get a
    // consumer receipt past it.
    if (lOutraUF && lNFCe)
        throw TExceptionValidacao(S("Nota Fiscal Eletronica de Consumidor, não aceita operação interestadual!"));

    // Country and telephone come from the customer's register even when the street came from the
    // delivery row.
    end.cPais = Nulo(cad, "Paises_Codigo") ? 1058 : Inteiro(cad, "Paises_Codigo");
    end.xPais = Nulo(cad, "Paises_DESCRICAO") ? S("BRASIL") : Texto(cad, "Paises_DESCRICAO");
    end.fone = Telefone(cad);
}

void TExp_NotaFiscalEletronica::GerarRetiradaEntrega(TNFe &pNFe)
{
    // The fields after the document number are sent always in the test environment, and in
    // production from the cut-off day onwards, that day included.
    const bool lCompleto =
        FDoZuNFE->Configuracoes().WebServices().Ambiente() == taHomologacao || FAgora >= EncodeDate(2019, 5, 7);
    // The parameter is generic so that one body can fill both the pick-up and the delivery group,
    // which share these field names.
    const auto lPreencher = [lCompleto](TAbsStatement &q, auto &l) {
        l.xLgr = Logradouro(q);
        l.nro = Texto(q, "NUMERO");
        l.xCpl = Texto(q, "COMPLEMENTO");
        l.xBairro = Texto(q, "BAIRRO").left(50);
        l.cMun = Inteiro(q, "LKP_MUNICIPIO_CODIGO");
        l.xMun = Texto(q, "LKP_MUNICIPIO");
        l.UF = Texto(q, "UF");
        l.CNPJCPF = Texto(q, "CNPJ_CPF");
        if (!lCompleto)
            return;
        l.xNome = Texto(q, "RAZAO_SOCIAL");
        bool ok = false;
        // CEP() is not used here because it gives 0 for unusable text; this way the field is left
        // unset instead.
        const int lCep = TPZ_String::GetNumber(Texto(q, "CEP")).toInt(&ok);
        if (ok)
            l.CEP = lCep;
        l.cPais = Inteiro(q, "LKP_PAIS_CODIGO");
        l.xPais = Texto(q, "LKP_PAIS");
        l.fone = Digitos(q, "FONE");
        l.Email = Texto(q, "E_MAIL");
        l.IE = Digitos(q, "INSCRICAO");
    };
    if (!FSQLEnderecoLocalRetirada->Eof())
        lPreencher(*FSQLEnderecoLocalRetirada, pNFe.Retirada);
    // Only flag 1 makes the delivery row a separate place. With 0 GerarDestinatario has already
    // used it as the recipient's address.
    if (!FSQLEnderecoEntrega->Eof() && Inteiro(*FSQLNotaFiscal, "NOTA_FISCAL_ENDERECO_ENTREGA") == 1)
        lPreencher(*FSQLEnderecoEntrega, pNFe.Entrega);
}

void TExp_NotaFiscalEletronica::GerarTransporte(TNFe &pNFe)
{
    TAbsQuery &nf = *FSQLNotaFiscal;
    TTransp &t = pNFe.Transp;
    if (Nulo(nf, "FRETE_POR_CONTA"))
        throw TExceptionValidacao(S("Por favor preencha o \"Frete por Conta\" !"));
    switch (Inteiro(nf, "FRETE_POR_CONTA")) {
    case 1: t.modFrete = mfContaEmitente; break;
    case 2: t.modFrete = mfContaDestinatario; break;
    case 3: t.modFrete = mfContaTerceiros; break;
    case 4: t.modFrete = mfSemFrete; break;
    case 5: t.modFrete = mfProprioRemetente; break;
    case 6: t.modFrete = mfProprioDestinatario; break;
    default: throw TExceptionRecursoNaoDisponivel(S("Tipo de frete não compativel !(modFrete)"));
    }

    // The weights are rounded before the emptiness test, so 0.0004 counts as zero and does not by
    // itself create a volume.
    const Currency lPesoL = TPZ_Numeric::ArredondarCurrency(Valor(nf, "TOTAL_PESO_LIQUIDO"), 3);
    const Currency lPesoB = TPZ_Numeric::ArredondarCurrency(Valor(nf, "TOTAL_PESO_BRUTO"), 3);
    const bool lSemVolume = Inteiro(nf, "QUANTIDADE") == 0 && Texto(nf, "NUMERO_COLETA").isEmpty() &&
                            lPesoL == Currency() && lPesoB == Currency() && Texto(nf, "MARCA").trimmed().isEmpty() &&
                            Texto(nf, "ESPECIE").trimmed().isEmpty();
    // The volume group is added as soon as one of the six values says something, and then all six
    // are sent, zeros and blanks included.
    if (!lSemVolume) {
        TVolCollectionItem &v = t.Vol.New();
        v.qVol = Inteiro(nf, "QUANTIDADE");
        v.esp = Texto(nf, "ESPECIE");
        v.marca = Texto(nf, "MARCA");
        v.nVol = Texto(nf, "NUMERO_COLETA");
        v.pesoL = lPesoL;
        v.pesoB = lPesoB;
    }

    t.veicTransp.RNTC = Texto(nf, "TRANSPORTADORA_ANTT");
    // The plate goes without its hyphen: ABC-1234 becomes ABC1234. Vehicle data is sent even when
    // no carrier is registered.
    t.veicTransp.placa = Texto(nf, "PLACA").remove(QLatin1Char('-')).trimmed();
    t.veicTransp.UF = Texto(nf, "PLACA_UF");

    TAbsQuery &c = *FSQLTransportadora;
    // The carrier query may not have been opened, so Active is tested before Eof.
    if (!Nulo(nf, "FK_TRANSPORTADORA") && c.Active() && !c.Eof()) {
        t.Transporta.CNPJCPF = Alfanumerico(c, "CNPJ_CPF");
        t.Transporta.IE = Digitos(c, "INSCRICAO_RG");
        t.Transporta.xNome = Texto(c, "RAZAO_SOCIAL");
        // The layout has a single field for the carrier's address, so its five parts are joined
        // with spaces in this order.
        QStringList lPartes;
        for (const char *p : {"TIPO", "LOGRADOURO", "NUMERO", "COMPLEMENTO", "BAIRRO"})
            lPartes << Texto(c, p);
        t.Transporta.xEnder = lPartes.join(QLatin1Char(' '));
        t.Transporta.xMun = Texto(c, "CIDADE");
        t.Transporta.UF = Texto(c, "UF");
    }

    // The state and the place of shipment each go to two fields that receive the same value, so
    // both names must be kept in step.
    pNFe.exporta.UFembarq = pNFe.exporta.UFSaidaPais = Texto(nf, "EMBARQUE_UF");
    pNFe.exporta.xLocEmbarq = pNFe.exporta.xLocExporta = Texto(nf, "EMBARQUE_LOCAL");
}
