// The identification group: ide, the referenced documents and the government-purchase and
// advance-payment groups.
#include "TNFeXmlWriter.h"

#include "DOZuChaveAcesso.h"
#include "DOZuDFeConversao.h"
#include "DOZuValidadorCampos.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "dznConversao.h"

namespace {

const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
// Ends in a space because the limit is appended to it, "999" for NFref and "99" for the
// advance-payment keys.
const QString kMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");

// Version test with a margin for doubles: 3.9999999999999996 passes as 4.00. The helper is private
// to each writer source that defines it, so a change to the margin has to be repeated in the
// others.
bool AoMenos(double AVersao, double ALimite)
{
    return AVersao >= ALimite - 1e-9;
}

} // namespace

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoIde()
{
    TIde &ide = FNFe->Ide;
    const double versao = Versao();
    const bool v300 = AoMenos(versao, 3.00);
    const bool v400 = AoMenos(versao, 4.00);
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("ide"));

    AddNodeEm(no, tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, ide.cUF,
              QStringLiteral("Código IBGE da UF"));
    if (!ValidarCodigoUFIBGE(ide.cUF))
        RegistrarAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), QStringLiteral("Código IBGE da UF"), kConteudoInvalido);
    AddNodeEm(no, tcInt, QStringLiteral("B03"), QStringLiteral("cNF"), 8, 8, 1, ide.cNF,
              QStringLiteral("Código do Documento Fiscal"));
    AddNodeEm(no, tcStr, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1, ide.natOp,
              QStringLiteral("Descrição da Natureza da Operação"));
    // indPag exists just in the layouts before 4.00; from 4.00 on the element must be absent.
    if (!v400)
        AddNodeEm(no, tcStr, QStringLiteral("B05"), QStringLiteral("indPag"), 1, 1, 1,
                  IndicadorPagamentoToStr(ide.indPag), QStringLiteral("Indicador da forma de pagamento"));
    AddNodeEm(no, tcInt, QStringLiteral("B06"), QStringLiteral("mod"), 2, 2, 1, ide.modelo,
              QStringLiteral("Modelo do Documento Fiscal"));
    AddNodeEm(no, tcInt, QStringLiteral("B07"), QStringLiteral("serie"), 1, 3, 1, ide.serie,
              QStringLiteral("Série do Documento Fiscal"));
    AddNodeEm(no, tcInt, QStringLiteral("B08"), QStringLiteral("nNF"), 1, 9, 1, ide.nNF,
              QStringLiteral("Numero do Documento Fiscal"));
    // From 3.00 date and time travel in one text with the UTC offset: 19 characters for
    // yyyy-mm-ddThh:nn:ss plus 6 for an offset such as -03:00 make the fixed width of 25. Older
    // layouts split the day and the hour into separate elements.
    if (v300) {
        AddNodeEm(no, tcStr, QStringLiteral("B09"), QStringLiteral("dhEmi"), 25, 25, 1, DataHoraComFuso(ide.dEmi, ide.dEmiFusoLido),
                  QStringLiteral("Data de emissão"));
        // Zero means that no exit or entry moment was given. Models other than 55 leave the
        // element out even when the date is filled.
        if (ide.modelo == 55 && ide.dSaiEnt != 0)
            AddNodeEm(no, tcStr, QStringLiteral("B10"), QStringLiteral("dhSaiEnt"), 25, 25, 0,
                      DataHoraComFuso(ide.dSaiEnt, ide.dSaiEntFusoLido),
                      QStringLiteral("Data de saída ou entrada da mercadoria/produto"));
    } else {
        AddNodeEm(no, tcDat, QStringLiteral("B09"), QStringLiteral("dEmi"), 10, 10, 1, Variant::FromDate(ide.dEmi),
                  QStringLiteral("Data de emissão"));
        // Passed on even when the date is not set; the occurrence 0 marks it as optional.
        AddNodeEm(no, tcDat, QStringLiteral("B10"), QStringLiteral("dSaiEnt"), 10, 10, 0,
                  Variant::FromDate(ide.dSaiEnt),
                  QStringLiteral("Data de saída ou entrada da mercadoria/produto"));
        // The hour depends on the day: an hSaiEnt filled in without dSaiEnt is not written.
        if (ide.dSaiEnt > 0)
            AddNodeEm(no, tcHor, QStringLiteral("B10a"), QStringLiteral("hSaiEnt"), 8, 8, 0,
                      Variant::FromDate(ide.hSaiEnt),
                      QStringLiteral("Hora de saída ou entrada da mercadoria/produto"));
    }
    // Shares the ID B09 with the issue date above, so in an alert the tag name is what tells the
    // two apart.
    AddNodeEm(no, tcDat, QStringLiteral("B09"), QStringLiteral("dPrevEntrega"), 10, 10, 0,
              Variant::FromDate(ide.dPrevEntrega), QStringLiteral("Data de previsão de entrega"));
    AddNodeEm(no, tcStr, QStringLiteral("B11"), QStringLiteral("tpNF"), 1, 1, 1, TipoNFeParaTexto(ide.tpNF),
              QStringLiteral("Tipo do Documento Fiscal"));
    if (v300)
        AddNodeEm(no, tcStr, QStringLiteral("B11a"), QStringLiteral("idDest"), 1, 1, 1,
                  DestinoOperacaoToStr(ide.idDest), QStringLiteral("Destino da Operação"));
    AddNodeEm(no, tcInt, QStringLiteral("B12"), QStringLiteral("cMunFG"), 7, 7, 1, ide.cMunFG,
              QStringLiteral("Código do Município FG"));
    if (!ValidarCodigoMunicipio(ide.cMunFG))
        RegistrarAlerta(QStringLiteral("B12"), QStringLiteral("cMunFG"), QStringLiteral("Código do Município FG"),
                        kConteudoInvalido);
    // The guard covers the check as well as the element, so a document without this municipality
    // raises no alert for it. There is no version test here: a positive code is written in every
    // layout.
    if (ide.cMunFGIBS > 0) {
        const QString descricao = QStringLiteral("Código do Município de consumo, fato gerador do IBS / CBS");
        AddNodeEm(no, tcInt, QStringLiteral("B12a"), QStringLiteral("cMunFGIBS"), 7, 7, 0, ide.cMunFGIBS, descricao);
        if (!ValidarCodigoMunicipio(ide.cMunFGIBS))
            RegistrarAlerta(QStringLiteral("B12a"), QStringLiteral("cMunFGIBS"), descricao, kConteudoInvalido);
    }

    // Serves both possible places of the referenced documents. The layouts before 3.00 want them
    // here, ahead of tpImp, and later ones after the contingency fields. The opposite tests on
    // v300 make sure that the list is built and attached once; a second run would duplicate the
    // nodes and any alerts.
    TDOZuXmlNodeArray refs;
    if (!v300) {
        CriarListaNFref(refs);
        for (TDOZuXmlNode *r : refs)
            no->AppendChild(r);
    }

    AddNodeEm(no, tcStr, QStringLiteral("B21"), QStringLiteral("tpImp"), 1, 1, 1,
              DOZuTipoImpressaoParaTexto(ide.tpImp), QStringLiteral("Formato de Impressão do Documento Auxiliar"));
    AddNodeEm(no, tcStr, QStringLiteral("B22"), QStringLiteral("tpEmis"), 1, 1, 1,
              PcnTipoEmissaoParaTexto(ide.tpEmis), QStringLiteral("Tipo de Emissão"));
    // The check digit goes out as held in ide. It is not derived from the access key here, so it
    // must be set before the group is built.
    AddNodeEm(no, tcInt, QStringLiteral("B23"), QStringLiteral("cDV"), 1, 1, 1, ide.cDV,
              QStringLiteral("Digito Verificador"));
    AddNodeEm(no, tcStr, QStringLiteral("B24"), QStringLiteral("tpAmb"), 1, 1, 1,
              PcnTipoAmbienteParaTexto(ide.tpAmb), QStringLiteral("Identificação do Ambiente"));
    AddNodeEm(no, tcStr, QStringLiteral("B25"), QStringLiteral("finNFe"), 1, 1, 1,
              FinalidadeNFeToStr(ide.finNFe), QStringLiteral("Finalidade de emissão da NFe"));
    // The debit type depends on finNFe being fnDebito and the credit type on fnCredito, so at most
    // one of the two is written. A type left over in ide under another purpose is ignored.
    if (v400 && ide.finNFe == fnDebito)
        AddNodeEm(no, tcStr, QStringLiteral("B25a"), QStringLiteral("tpNFDebito"), 2, 2, 0,
                  TpNFDebitoToStr(ide.tpNFDebito), QStringLiteral("Tipo de Nota de Débito"));
    if (v400 && ide.finNFe == fnCredito)
        AddNodeEm(no, tcStr, QStringLiteral("B25b"), QStringLiteral("tpNFCredito"), 2, 2, 0,
                  TpNFCreditoToStr(ide.tpNFCredito), QStringLiteral("Tipo de Nota de Crédito"));
    // The IDs B25a and B25b repeat those of the debit and credit types above. Look for the tag
    // name, not the ID, when tracing an alert.
    if (v300) {
        AddNodeEm(no, tcStr, QStringLiteral("B25a"), QStringLiteral("indFinal"), 1, 1, 1,
                  ConsumidorFinalToStr(ide.indFinal),
                  QStringLiteral("Indicador de Operação com Consumidor Final"));
        AddNodeEm(no, tcStr, QStringLiteral("B25b"), QStringLiteral("indPres"), 1, 1, 1,
                  PresencaCompradorToStr(ide.indPres),
                  QStringLiteral("Indicador de Presença do Consumidor Final"));
    }
    // Both fields are optional and come after indPres, which the 4.00 layout expects before them.
    if (v400) {
        AddNodeEm(no, tcStr, QStringLiteral("B25b"), QStringLiteral("indIntermed"), 1, 1, 0,
                  IndIntermedToStr(ide.indIntermed), QStringLiteral("Indicador de Intermediador/marketplace"));
        AddNodeEm(no, tcNumStr, QStringLiteral("B25c"), QStringLiteral("cIndOp"), 6, 6, 0, ide.cIndOp,
                  QStringLiteral("Código indicador do local da operação de fornecimento"));
    }
    AddNodeEm(no, tcStr, QStringLiteral("B26"), QStringLiteral("procEmi"), 1, 1, 1,
              DOZuProcessoEmissaoParaTexto(ide.procEmi), QStringLiteral("Processo de emissão do DF-e"));
    AddNodeEm(no, tcStr, QStringLiteral("B27"), QStringLiteral("verProc"), 1, 20, 1, ide.verProc,
              QStringLiteral("Versão do processo de emissão"));

    const QString descricaoCont = QStringLiteral("Data e Hora da entrada em contingência");
    // The moment and the justification of the contingency form a pair led by the date: with dhCont
    // set both are written, without it neither is.
    if (ide.dhCont > 0) {
        // The older form has no offset, hence 19 characters instead of 25. The T is quoted in the
        // format because a bare t is itself a time specifier in Delphi-style patterns.
        if (v300)
            AddNodeEm(no, tcStr, QStringLiteral("B28"), QStringLiteral("dhCont"), 25, 25, 1,
                      DataHoraComFuso(ide.dhCont, ide.dhContFusoLido), descricaoCont);
        else
            AddNodeEm(no, tcStr, QStringLiteral("B28"), QStringLiteral("dhCont"), 19, 19, 1,
                      FormatDateTime(QStringLiteral("yyyy-mm-dd\"T\"hh:nn:ss"), ide.dhCont), descricaoCont);
        // Required once the date is present, so an empty justification is still handed to
        // AddNodeEm as a mandatory field.
        AddNodeEm(no, tcStr, QStringLiteral("B29"), QStringLiteral("xJust"), 1, 256, 1, ide.xJust,
                  QStringLiteral("Justificativa da entrada em contingência"));
    } else if (!ide.xJust.isEmpty()) {
        // A justification without the contingency moment would go out as 1899-12-30, which no
        // schema accepts and SEFAZ rejects: the pair is left out and the missing date reported.
        RegistrarAlerta(QStringLiteral("B28"), QStringLiteral("dhCont"), descricaoCont,
                        QStringLiteral("Nenhum valor informado"));
    }

    // Second place for the references, used from 3.00 on. Moving this block above the contingency
    // fields would break the element order.
    if (v300) {
        CriarListaNFref(refs);
        for (TDOZuXmlNode *r : refs)
            no->AppendChild(r);
    }
    // Both builders may return nullptr when their data is absent, and the result goes to
    // AppendChild without a test. Neither looks at the layout version, so it is the data alone
    // that makes these groups appear.
    no->AppendChild(CriarGrupoGCompraGov());
    no->AppendChild(CriarGrupoGPagAntecipado());
    return no;
}

// Fills AResult with one detached NFref node per entry, in list order; the caller attaches them.
// Former contents of AResult are dropped, so the same array can be reused. Which kind of reference
// an entry holds is read from its identifying field: a key, a document number above zero or a COO
// text.
void TNFeXmlWriter::CriarListaNFref(TDOZuXmlNodeArray &AResult)
{
    const TNFrefCollection &lista = FNFe->Ide.NFref;
    AResult.clear();
    AResult.reserve(lista.Count());
    for (int i = 0; i < lista.Count(); ++i) {
        const TNFrefCollectionItem &ref = lista[i];
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("NFref"));
        // Either key leads to the same builder, which then chooses between refNFe and refNFeSig.
        if (!ref.refNFe.isEmpty() || !ref.refNFeSig.isEmpty())
            no->AppendChild(CriarGrupoRefNFe(i));
        if (ref.RefNF.nNF > 0)
            no->AppendChild(CriarGrupoRefNF(i));
        if (ref.RefNFP.nNF > 0)
            no->AppendChild(CriarGrupoRefNFP(i));
        if (!ref.refCTe.isEmpty())
            no->AppendChild(CriarGrupoRefCTe(i));
        // nCOO is text, unlike the numbers tested above, so being non-empty is what marks an ECF
        // reference.
        if (!ref.RefECF.nCOO.isEmpty())
            no->AppendChild(CriarGrupoRefECF(i));
        AResult.append(no);
    }
    // The limit does not cut the list: 1000 entries give 1000 NFref nodes and a single alert.
    if (lista.Count() > 999)
        RegistrarAlerta(QStringLiteral("B12a"), QStringLiteral("NFref"), QStringLiteral("Quantidade de Documento Fiscal"),
                        kMaximo + QStringLiteral("999"));
}

// Expects at least one of the two keys to be filled, which CriarListaNFref checks before calling.
// When both are, refNFe wins and refNFeSig is not written. The group is a single element, so
// AddNode builds it directly with no parent.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoRefNFe(int Idx)
{
    const TNFrefCollectionItem &ref = FNFe->Ide.NFref[Idx];
    const QString descricao = QStringLiteral("Chave de acesso das NF-e referenciadas");
    if (!ref.refNFe.isEmpty()) {
        TDOZuXmlNode *no = AddNode(tcStr, QStringLiteral("B13"), QStringLiteral("refNFe"), 44, 44, 1,
                                   DigitosDaChave(ref.refNFe), descricao);
        // The check receives the key as it was entered, while the element carries the result of
        // DigitosDaChave. The refNFeSig branch below has no such check.
        if (!ValidarChaveAcesso(ref.refNFe))
            RegistrarAlerta(QStringLiteral("B13"), QStringLiteral("refNFe"), descricao, kConteudoInvalido);
        return no;
    }
    return AddNode(tcStr, QStringLiteral("B13"), QStringLiteral("refNFeSig"), 44, 44, 1, DigitosDaChave(ref.refNFeSig),
                   descricao);
}

// Paper invoice reference, reached when RefNF.nNF is above zero. The state, period and model are
// each validated after being written, so one bad reference can raise several alerts and still
// appear complete in the document.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoRefNF(int Idx)
{
    const TRefNF &ref = FNFe->Ide.NFref[Idx].RefNF;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("refNF"));
    AddNodeEm(no, tcInt, QStringLiteral("B15"), QStringLiteral("cUF"), 2, 2, 1, ref.cUF,
              QStringLiteral("Código IBGE da UF"));
    if (!ValidarCodigoUFIBGE(ref.cUF))
        RegistrarAlerta(QStringLiteral("B15"), QStringLiteral("cUF"), QStringLiteral("Código IBGE da UF"), kConteudoInvalido);
    AddNodeEm(no, tcEsp, QStringLiteral("B16"), QStringLiteral("AAMM"), 4, 4, 1, ref.AAMM, QStringLiteral("Ano e Mês"));
    if (!ValidarPeriodoAAMM(ref.AAMM))
        RegistrarAlerta(QStringLiteral("B16"), QStringLiteral("AAMM"), QStringLiteral("Ano e Mês"), QStringLiteral("Periodo inválido"));
    no->AppendChild(AddElementoCNPJ(QStringLiteral("B17"), ref.CNPJ, 1058, true));
    AddNodeEm(no, tcInt, QStringLiteral("B18"), QStringLiteral("mod"), 2, 2, 1, ref.modelo,
              QStringLiteral("Modelo do Documento Fiscal"));
    // The check takes the layout version as well, because the set of models that may be referenced
    // is tied to it.
    if (!ValidarModeloNFReferenciada(ref.modelo, Versao()))
        RegistrarAlerta(QStringLiteral("B18"), QStringLiteral("mod"), QStringLiteral("Modelo do Documento Fiscal"),
                        QStringLiteral("Modelo de documento inválido"));
    AddNodeEm(no, tcInt, QStringLiteral("B19"), QStringLiteral("serie"), 1, 3, 1, ref.serie,
              QStringLiteral("Série do Documento Fiscal"));
    AddNodeEm(no, tcInt, QStringLiteral("B20"), QStringLiteral("nNF"), 1, 9, 1, ref.nNF,
              QStringLiteral("Numero do Documento Fiscal"));
    return no;
}

// Rural producer's invoice, reached when RefNFP.nNF is above zero. It differs from refNF in
// identifying the issuer by CNPJ or CPF, in carrying the state registration and in holding the
// model as text.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoRefNFP(int Idx)
{
    const TRefNFP &ref = FNFe->Ide.NFref[Idx].RefNFP;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("refNFP"));
    AddNodeEm(no, tcInt, QStringLiteral("B20b"), QStringLiteral("cUF"), 2, 2, 1, ref.cUF,
              QStringLiteral("Código IBGE da UF"));
    if (!ValidarCodigoUFIBGE(ref.cUF))
        RegistrarAlerta(QStringLiteral("B20b"), QStringLiteral("cUF"), QStringLiteral("Código IBGE da UF"), kConteudoInvalido);
    AddNodeEm(no, tcEsp, QStringLiteral("B20c"), QStringLiteral("AAMM"), 4, 4, 1, ref.AAMM, QStringLiteral("Ano e Mês"));
    if (!ValidarPeriodoAAMM(ref.AAMM))
        RegistrarAlerta(QStringLiteral("B20c"), QStringLiteral("AAMM"), QStringLiteral("Ano e Mês"), QStringLiteral("Periodo inválido"));
    // Two IDs are passed because the issuer may be a company or a person; B20d and B20e keep the
    // two cases apart.
    no->AppendChild(AddElementoCNPJCPF(QStringLiteral("B20d"), QStringLiteral("B20e"), ref.CNPJCPF, true, true));
    AddNodeEm(no, tcStr, QStringLiteral("B20f"), QStringLiteral("IE"), 1, 14, 1, ref.IE,
              QStringLiteral("Inscrição Estadual"));
    // The model text is trimmed and converted: " 04 " becomes 4, and text that is not a number
    // becomes 0. Its ID is the same as that of IE above.
    AddNodeEm(no, tcInt, QStringLiteral("B20f"), QStringLiteral("mod"), 2, 2, 1, StrToIntDef(Trim(ref.modelo), 0),
              QStringLiteral("Modelo do Documento Fiscal"));
    AddNodeEm(no, tcInt, QStringLiteral("B20g"), QStringLiteral("serie"), 1, 3, 1, ref.serie,
              QStringLiteral("Série do Documento Fiscal"));
    AddNodeEm(no, tcInt, QStringLiteral("B20h"), QStringLiteral("nNF"), 1, 9, 1, ref.nNF,
              QStringLiteral("Numero do Documento Fiscal"));
    return no;
}

// The caller guarantees a non-empty key. As with refNFe, an invalid key is reported but still
// written.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoRefCTe(int Idx)
{
    const QString &chave = FNFe->Ide.NFref[Idx].refCTe;
    const QString descricao = QStringLiteral("Chave de acesso do CT-e referenciado");
    TDOZuXmlNode *no = AddNode(tcStr, QStringLiteral("B20i"), QStringLiteral("refCTe"), 44, 44, 1, DigitosDaChave(chave), descricao);
    if (!ValidarChaveAcesso(chave))
        RegistrarAlerta(QStringLiteral("B20i"), QStringLiteral("refCTe"), descricao, kConteudoInvalido);
    return no;
}

// Reference to a receipt from a fiscal printer. nECF and nCOO are stored as text and turned into
// numbers here, with surrounding blanks removed.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoRefECF(int Idx)
{
    const TRefECF &ref = FNFe->Ide.NFref[Idx].RefECF;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("refECF"));
    AddNodeEm(no, tcStr, QStringLiteral("B20k"), QStringLiteral("mod"), 2, 2, 1, ECFModRefToStr(ref.modelo),
              QStringLiteral("Modelo do Documento Fiscal"));
    AddNodeEm(no, tcInt, QStringLiteral("B20l"), QStringLiteral("nECF"), 3, 3, 1, StrToIntDef(Trim(ref.nECF), 0),
              QStringLiteral("Número de ordem seqüencial do ECF"));
    // The caller tested just that the text is not empty, so a COO without a valid number arrives
    // here and becomes 0.
    AddNodeEm(no, tcInt, QStringLiteral("B20m"), QStringLiteral("nCOO"), 6, 6, 1, StrToIntDef(Trim(ref.nCOO), 0),
              QStringLiteral("Número do Contador de Ordem de Operação - COO"));
    return no;
}

// Needs both the kind of government body and the kind of operation. If either is still at its
// "none" value the whole group is left out, and a filled pRedutor or refDFeAnt is then ignored
// without an alert.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGCompraGov()
{
    const TgCompraGov &g = FNFe->Ide.gCompraGov;
    if (g.tpEnteGov == tcgNenhum || g.tpOperGov == togNenhum)
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gCompraGov"));
    AddNodeEm(no, tcStr, QStringLiteral("BB02"), QStringLiteral("tpEnteGov"), 1, 1, 1, TpEnteGovParaTexto(g.tpEnteGov),
              QStringLiteral("Tipo de Ente governamental"));
    // Four decimals in at most 7 characters whatever FpUsar_tcDe4 says: 12.5 fits as "12.5000".
    AddNodeEm(no, tcDe4, QStringLiteral("BB03"), QStringLiteral("pRedutor"), 1, 7, 1, g.pRedutor,
              QStringLiteral("Percentual de redução de aliquota em compra governamental"));
    AddNodeEm(no, tcStr, QStringLiteral("BB04"), QStringLiteral("tpOperGov"), 1, 1, 1, TpOperGovParaTexto(g.tpOperGov),
              QStringLiteral("Tipo de Operação com o ente governamental"));
    // The layout has no place for the earlier documents' keys: writing them would make the whole
    // document invalid, so each one is left out and reported instead.
    for (const TDFErefCollectionItem &item : g.refDFeAnt)
        RegistrarAlerta(QStringLiteral("BB05"), QStringLiteral("refDFeAnt"),
                        QStringLiteral("Chave de acesso do documento fiscal anterior"),
                        QStringLiteral("Campo não previsto no leiaute, não gerado [") + item.refDFEChave + QLatin1Char(']'));
    return no;
}

// One refNFe element per key, in list order, and no group at all when the list is empty. The keys
// are written as stored, without DigitosDaChave or a validity check, so they should already be the
// plain 44 digits.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoGPagAntecipado()
{
    const TgPagAntecipado &g = FNFe->Ide.gPagAntecipado;
    if (g.refNFe.IsEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("gPagAntecipado"));
    for (const TDFErefCollectionItem &item : g.refNFe)
        AddNodeEm(no, tcStr, QStringLiteral("BC02"), QStringLiteral("refNFe"), 44, 44, 1, item.refDFEChave,
                  QStringLiteral("Chave de acesso das NF-e referenciadas"));
    // Every key is written, as with the other lists; the alert tells the schema's limit.
    if (g.refNFe.Count() > 99)
        RegistrarAlerta(QStringLiteral("BC02"), QStringLiteral("refNFe"), QStringLiteral("Chave de acesso das NF-e referenciadas"),
                        kMaximo + QStringLiteral("99"));
    return no;
}
