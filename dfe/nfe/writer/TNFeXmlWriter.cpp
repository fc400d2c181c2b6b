/*
 * Turns one TNFe into the XML of its document, wrapped in nfeProc when a protocol number is
 * present. GerarXml sets up the state kept for the run (decimal formats, the key, an emptied alert
 * list), then CriarGrupoInfNFe joins the groups in layout order, and the QR code, signature and
 * protocol follow. The key has to be settled first, because infNFe carries it in its Id and the
 * signature points back at it. Writing also changes the TNFe: GerarXml may store a new Id, cDV and
 * cNF, and it sets the URI of a signature it writes.
 */
#include "TNFeXmlWriter.h"

#include "DOZuChaveAcesso.h"
#include "DOZuDFeConversao.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "dznAuxiliar.h"
#include "dznConversao.h"

namespace {

const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// "#0.00" with a point, whatever the machine's locale.
QString VersaoComPonto(double AVersao)
{
    return QString::number(AVersao, 'f', 2);
}

QString DataHoraSemFuso(TDateTime ADataHora)
{
    // Here mm is the month and nn the minute, and the quotes keep the T literal:
    // 2024-03-05T14:30:00.
    return FormatDateTime(QStringLiteral("yyyy-mm-dd\"T\"hh:nn:ss"), ADataHora);
}

} // namespace

// AOwner is kept as a plain pointer that the defaulted destructor does not free, so the TNFe must
// outlive the writer's use of it.
TNFeXmlWriter::TNFeXmlWriter(TNFe *AOwner) : FNFe(AOwner)
{
    // The options object is made here, through the override, and given the writer's defaults.
    TNFeXmlWriterOptions *op = Opcoes();
    op->AjustarTagNro = false;
    op->GerarTagIPIparaNaoTributado = true;
    op->NormatizarMunicipios = false;
    op->GerarTagAssinatura = taSomenteSeAssinada;
    op->PathArquivoMunicipios.clear();
    op->ValidarInscricoes = false;
    op->ValidarListaServicos = false;
    op->CamposFatObrigatorios = true;
    op->ForcarGerarTagRejeicao938 = fgtNunca;
    op->ForcarGerarTagRejeicao906 = fgtNunca;
}

TNFeXmlWriter::~TNFeXmlWriter() = default;

// Opcoes() casts the result to TNFeXmlWriterOptions without a check, so this must go on returning
// that class or one derived from it.
TDOZuXmlWriterOptions *TNFeXmlWriter::CreateOptions()
{
    return new TNFeXmlWriterOptions();
}

double TNFeXmlWriter::Versao() const
{
    return FNFe->infNFe.Versao;
}

// The clock time is not shifted, only followed by an offset. An empty answer from Para means
// falling back on the offset configured for the state in Ide.cUF.
QString TNFeXmlWriter::DataHoraComFuso(TDateTime ADataHora, const TFusoLido &AFusoLido) const
{
    // A date-time read from a document keeps the offset it came with, hence its instant.
    const QString lido = AFusoLido.Para(ADataHora);
    return DataHoraSemFuso(ADataHora)
        + (lido.isEmpty() ? FusoHorarioConfigurado(CodigoUFParaSiglaAux(FNFe->Ide.cUF), ADataHora) : lido);
}

bool TNFeXmlWriter::GerarXml()
{
    FpGerarGrupoIBSCBSTot = false;
    ListaDeAlertas().clear();

    // Versions are compared with a margin: 3.10 held as a double is not exactly 3.10.
    const double versao = Versao();
    // Version 3.10 gives tcDe4 and tcDe10, 2.00 gives tcDe2 and tcDe10, and 1.10 gives tcDe2 and
    // tcDe4.
    FpUsar_tcDe4 = versao >= 3.10 - 1e-9;
    FormatoValor4ou2 = FpUsar_tcDe4 ? tcDe4 : tcDe2;
    FormatoValor10ou4 = versao >= 2.00 - 1e-9 ? tcDe10 : tcDe4;

    TIde &ide = FNFe->Ide;
    const QString calculada = ChaveDosCamposNFe(*FNFe);
    const TinfNFe &inf = FNFe->infNFe;
    // calculada is compared with the key of the fields as read, not with the Id, so a document
    // whose Id never matched its fields still counts as unchanged. Editing a field that enters the
    // key makes the two differ, and the else branch builds a new Id.
    if (!inf.IDLido.isEmpty() && inf.ID == inf.IDLido && calculada == inf.ChaveDosCamposLida) {
        // A document read and not changed since keeps its identity: its protocol and its
        // signature name that Id, even where the key disagrees with the fields (the reader
        // said so in its alerts).
        FpChaveNFe = DigitosDaChave(inf.ID);
    } else {
        FpChaveNFe = calculada;
        FNFe->infNFe.ID = QStringLiteral("NFe") + FpChaveNFe;
        // The check digit and the numeric code are taken back out of the key, so that they agree
        // with the Id before CriarGrupoIde runs.
        ide.cDV = ChaveAcessoDigito(FpChaveNFe);
        ide.cNF = ChaveAcessoCodigoNumerico(FpChaveNFe);
    }

    Document()->Clear();
    TDOZuXmlNode *nfe = Document()->CreateElement(QStringLiteral("NFe"), kNamespaceNFe);
    // nProt alone decides the wrapper. Without it raiz and nfe are the same node; with it the
    // signature still goes inside nfe, and the protocol beside nfe under raiz.
    const bool processada = !FNFe->procNFe.nProt.isEmpty();
    TDOZuXmlNode *raiz = nfe;
    if (processada) {
        raiz = Document()->CreateElement(QStringLiteral("nfeProc"), kNamespaceNFe);
        raiz->SetAttribute(QStringLiteral("versao"), VersaoComPonto(versao));
        raiz->AppendChild(nfe);
    }
    Document()->SetRoot(raiz);

    nfe->AppendChild(CriarGrupoInfNFe());

    if (!FNFe->infNFeSupl.qrCode.isEmpty()) {
        // A copy, so that the CDATA markers reach the XML without being stored in the TNFe.
        QString qrCode = FNFe->infNFeSupl.qrCode;
        // The old QR code form carries raw '&' in a CDATA section; the "?p=" form is plain text.
        if (!qrCode.contains(QLatin1String("?p=")))
            qrCode = QStringLiteral("<![CDATA[") + qrCode + QStringLiteral("]]>");
        TDOZuXmlNode *supl = Document()->CreateElement(QStringLiteral("infNFeSupl"));
        nfe->AppendChild(supl);
        AddNodeEm(supl, tcStr, QStringLiteral("ZX02"), QStringLiteral("qrCode"), 60, 1000, 1, qrCode,
                  QStringLiteral("Texto com o QR-Code impresso no DANFE NFC-e."), false);
        if (versao >= 4.00 - 1e-9)
            AddNodeEm(supl, tcStr, QStringLiteral("ZX03"), QStringLiteral("urlChave"), 21, 100, 1,
                      FNFe->infNFeSupl.urlChave,
                      QStringLiteral("URL de consulta por chave de acesso a ser impressa no DANFE NFC-e"),
                      false);
    }

    const DOZuXmlBase::TSignature &sig = FNFe->signature;
    const bool assinada = !sig.DigestValue.isEmpty() && !sig.SignatureValue.isEmpty() && !sig.X509Certificate.isEmpty();
    // A half-filled signature, say a DigestValue with no certificate, is neither assinada nor
    // semAssinatura, so both conditional modes leave the tag out.
    const bool semAssinatura = sig.DigestValue.isEmpty() && sig.SignatureValue.isEmpty() && sig.X509Certificate.isEmpty();
    bool gerarAssinatura = false;
    switch (Opcoes()->GerarTagAssinatura) {
    case taSempre: gerarAssinatura = true; break;
    case taNunca: gerarAssinatura = false; break;
    case taSomenteSeAssinada: gerarAssinatura = assinada; break;
    case taSomenteParaNaoAssinada: gerarAssinatura = semAssinatura; break;
    }
    if (gerarAssinatura) {
        // Rebuilt from the current Id, whatever URI was there before, because the reference must
        // name the infNFe element being signed.
        FNFe->signature.URI = QStringLiteral("#NFe") + DigitosDaChave(FNFe->infNFe.ID);
        nfe->AppendChild(GerarSignature(FNFe->signature));
    }

    if (processada)
        raiz->AppendChild(CriarGrupoProtNFe());
    return true;
}

QString TNFeXmlWriter::ObterNomeArquivo()
{
    // The Id may have been read from outside and not rebuilt yet: only a valid key names a file.
    return NomeArquivoNFe(FNFe->infNFe.ID);
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoInfNFe()
{
    const double versao = Versao();
    const int modelo = FNFe->Ide.modelo;
    TDOZuXmlNode *inf = Document()->CreateElement(QStringLiteral("infNFe"));
    inf->SetAttribute(QStringLiteral("Id"), FNFe->infNFe.ID);
    inf->SetAttribute(QStringLiteral("versao"), VersaoComPonto(versao));

    inf->AppendChild(CriarGrupoIde());
    inf->AppendChild(CriarGrupoEmit());
    inf->AppendChild(CriarGrupoAvulsa());
    const TDest &dest = FNFe->Dest;
    // An NFC-e may have no identified buyer: model 65 drops dest when there is no CNPJ or CPF, no
    // foreign ID and the state is not EX, even if a name was filled. Model 55 calls CriarGrupoDest
    // in every case.
    if (!(modelo == 65 && dest.CNPJCPF.isEmpty() && dest.idEstrangeiro.isEmpty() && dest.EnderDest.UF != QLatin1String("EX")))
        inf->AppendChild(CriarGrupoDest());
    inf->AppendChild(CriarGrupoRetirada());
    inf->AppendChild(CriarGrupoEntrega());

    // Reused for autXML, det and pag without being cleared here, so each list routine has to empty
    // it before filling it.
    TDOZuXmlNodeArray lista;
    CriarListaAutXML(lista);
    for (TDOZuXmlNode *no : lista)
        inf->AppendChild(no);
    CriarListaDet(lista);
    for (TDOZuXmlNode *no : lista)
        inf->AppendChild(no);

    inf->AppendChild(CriarGrupoTotal());
    inf->AppendChild(CriarGrupoTransp());
    inf->AppendChild(CriarGrupoCobr());
    // Version 4.00 writes payment for any model, 3.10 writes it for model 65 but not for 55, and
    // 2.00 for neither.
    if ((versao >= 3.00 - 1e-9 && modelo != 55) || versao >= 4.00 - 1e-9) {
        CriarListaPag(lista);
        if (versao >= 4.00 - 1e-9) {
            // Layout 4.00 has one pag holding every detPag; anything else the routine made is dropped.
            for (int i = 0; i < lista.size(); ++i) {
                if (i == 0)
                    inf->AppendChild(lista[i]);
                else
                    delete lista[i];
            }
        } else {
            for (TDOZuXmlNode *no : lista)
                inf->AppendChild(no);
        }
    }
    inf->AppendChild(CriarGrupoInfIntermed());
    inf->AppendChild(CriarGrupoInfAdic());
    inf->AppendChild(CriarGrupoExporta());
    inf->AppendChild(CriarGrupoCompra());
    inf->AppendChild(CriarGrupoCana());
    if (versao >= 4.00 - 1e-9)
        inf->AppendChild(CriarGrupoInfRespTec());
    inf->AppendChild(CriarGrupoAgropecuario());
    return inf;
}

// Copies the protocol as procNFe holds it, without going through AddNodeEm; chNFe is the
// protocol's own key, not FpChaveNFe.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoProtNFe()
{
    const TProcNFe &proc = FNFe->procNFe;
    TDOZuXmlNode *prot = Document()->CreateElement(QStringLiteral("protNFe"));
    prot->SetAttribute(QStringLiteral("versao"), VersaoComPonto(Versao()));
    TDOZuXmlNode *inf = prot->AddChild(QStringLiteral("infProt"));
    inf->AddChild(QStringLiteral("tpAmb"))->SetContent(PcnTipoAmbienteParaTexto(proc.tpAmb));
    inf->AddChild(QStringLiteral("verAplic"))->SetContent(proc.verAplic);
    inf->AddChild(QStringLiteral("chNFe"))->SetContent(proc.chNFe);
    QString recebimento = DataHoraSemFuso(proc.dhRecbto);
    // Before 3.10 the time goes out with no offset; from 3.10 on it gets the one read with the
    // protocol, or else the state's.
    if (Versao() >= 3.10 - 1e-9)
        recebimento = DataHoraComFuso(proc.dhRecbto, proc.dhRecbtoFusoLido);
    inf->AddChild(QStringLiteral("dhRecbto"))->SetContent(recebimento);
    inf->AddChild(QStringLiteral("nProt"))->SetContent(proc.nProt);
    inf->AddChild(QStringLiteral("digVal"))->SetContent(proc.digVal);
    inf->AddChild(QStringLiteral("cStat"))->SetContent(QString::number(proc.cStat));
    inf->AddChild(QStringLiteral("xMotivo"))->SetContent(proc.xMotivo);
    return prot;
}

void TNFeXmlWriter::AjustarMunicipioUF(QString &xUF, QString &xMun, int &cMun, int cPais, const QString &vxUF,
                                       const QString &vxMun, int vcMun)
{
    // Both 0 and 1058 keep the address as given; another code, 2000 for instance, discards it for
    // 9999999, EXTERIOR and EX.
    const bool exterior = cPais != 0 && cPais != 1058;
    if (exterior) {
        cMun = 9999999;
        xMun = QStringLiteral("EXTERIOR");
        xUF = QStringLiteral("EX");
    } else {
        cMun = vcMun;
        xMun = vxMun;
        xUF = vxUF;
    }
    // NormatizarMunicipios needs the IBGE municipality list, which the platform does not carry
    // yet: the address keeps its own values.
}
