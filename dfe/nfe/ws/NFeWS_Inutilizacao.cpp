/*
 * Voids a range of unused invoice numbers and reads voiding documents back from text or file.
 * TNFeInutilizacao copies its fields into a TinutNFe, which writes the request; the signed request
 * goes out, and TRetInutNFe reads the answer. TratarResposta then joins request and answer into
 * one ProcInutNFe, so FPDadosMsg must still hold the signed request at that point. The id that
 * GerarXML builds is kept in FID and later names the file.
 */
#include "TNFeWebServicesServicos.h"

#include "DOZuChaveAcesso.h"
#include "DOZuValidadorCampos.h"
#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "DOZuXmlLeitura.h"
#include "EDOZuNFeException.h"
#include "NFeWS_Comum.h"
#include "TDOZuNFe.h"
#include "TPZ_String.h"
#include "dznConversao.h"

#include <QFile>

using namespace NFeWS;

using namespace DOZuXmlLeitura;

// ---------------------------------------------------------------- TRetInutNFe

bool TRetInutNFe::LerXml()
{
    return LerResposta(XmlRetorno.toUtf8(), [this](const TDOZuXmlNode &raiz) {
        versao = Atributo(raiz, "versao");
        const TDOZuXmlNode *ret = Filho(raiz, "retInutNFe");
        // A combined document holds retInutNFe as a child, while a bare answer is itself the root;
        // falling back to the root lets both be read by the same code.
        if (const TDOZuXmlNode *inf = Filho(ret ? ret : &raiz, "infInut")) {
            Id = Atributo(inf, "Id");
            tpAmb = AmbienteDaResposta(Texto(inf, "tpAmb"));
            verAplic = Texto(inf, "verAplic");
            cStat = Inteiro(inf, "cStat");
            xMotivo = Texto(inf, "xMotivo");
            xJust = Texto(inf, "xJust");
            cUF = Inteiro(inf, "cUF");
            ano = Inteiro(inf, "ano");
            CNPJ = CNPJouCPF(inf);
            Modelo = Inteiro(inf, "mod");
            Serie = Inteiro(inf, "serie");
            nNFIni = Inteiro(inf, "nNFIni");
            nNFFin = Inteiro(inf, "nNFFin");
            dhRecbto = DataHora(inf, "dhRecbto");
            nProt = Texto(inf, "nProt");
        }
        return true;
    });
}

// ---------------------------------------------------------------- TinutNFe

QString TinutNFe::GerarXML()
{
    // Letters are kept and raised to capitals, so only punctuation is lost from the number.
    const QString numero = TPZ_String::GetNumbersAndLetters(CNPJ).toUpper();
    // In Mato Grosso (code 51) an 11-digit number is a CPF. Three zeros in front bring it to the
    // 14 places a CNPJ takes in the id.
    const bool cpfMT = cUF == 51 && numero.size() == 11;
    const auto zeros = [](qint64 AValor, int ATamanho) {
        // Pads and also cuts to the width: 7 in 3 places gives "007", and 2024 in 4 places, then
        // its last 2, gives "24".
        return QString::number(AValor).rightJustified(ATamanho, QLatin1Char('0')).right(ATamanho);
    };
    // State 35, year 2024, model 55, series 1, numbers 10 to 12 give ID, 35, 24, the 14-place
    // CNPJ, 55, 001, 000000010 and 000000012: 43 characters in all.
    ID = QStringLiteral("ID") + zeros(cUF, 2) + zeros(ano, 4).right(2) + (cpfMT ? QStringLiteral("000") : QString())
        + numero + zeros(modelo, 2) + zeros(serie, 3) + zeros(nNFIni, 9) + zeros(nNFFin, 9);
    // The message wants the short year, so 2024 becomes 24 in the member itself. A second call
    // finds 24, leaves it alone and builds the same id.
    if (ano > 2000)
        ano -= 2000;
    const QString tagDoc = cpfMT ? QStringLiteral("CPF") : QStringLiteral("CNPJ");

    // The justification is operator text: escaped here, before the request is signed.
    return QStringLiteral("<inutNFe xmlns=\"%1\" versao=\"%2\"><infInut Id=\"%3\"><tpAmb>%4</tpAmb>"
                          "<xServ>INUTILIZAR</xServ><cUF>%5</cUF><ano>%6</ano><%7>%8</%7><mod>%9</mod>")
               .arg(kNameSpaceNFe, Escapar(Versao), Escapar(ID), Ambiente(tpAmb), QString::number(cUF),
                    QString::number(ano), tagDoc, Escapar(numero), QString::number(modelo))
        + QStringLiteral("<serie>%1</serie><nNFIni>%2</nNFIni><nNFFin>%3</nNFFin><xJust>%4</xJust></infInut>")
              .arg(QString::number(serie), QString::number(nNFIni), QString::number(nNFFin), Escapar(xJust))
        + QStringLiteral("</inutNFe>");
}

// Needs ID to be filled, by GerarXML or by reading a document.
QString TinutNFe::ObterNomeArquivo() const { return DigitosDaChave(ID) + QStringLiteral("-ped-inu.xml"); }

bool TinutNFe::LerXML(const QString &CaminhoArquivo)
{
    QFile f(CaminhoArquivo);
    // A file that cannot be opened gives false, with the object unchanged.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return LerXMLFromString(QString::fromUtf8(f.readAll()));
}

bool TinutNFe::LerXMLFromString(const QString &AXML)
{
    return LerResposta(AXML.toUtf8(), [this, &AXML](const TDOZuXmlNode &raiz) {
        XML = AXML;
        const TDOZuXmlNode *pedido = &raiz;
        // Accepts a bare request or the combined document. The name is compared in lower case
        // because TratarResposta writes ProcInutNFe with a capital P.
        if (raiz.LocalName().toLower() == QLatin1String("procinutnfe")) {
            Versao = Atributo(raiz, "versao");
            pedido = Filho(raiz, "inutNFe");
        }
        if (const TDOZuXmlNode *inf = Filho(pedido, "infInut")) {
            ID = Atributo(inf, "Id");
            tpAmb = AmbienteDaResposta(Texto(inf, "tpAmb"));
            cUF = Inteiro(inf, "cUF");
            ano = Inteiro(inf, "ano");
            CNPJ = CNPJouCPF(inf);
            modelo = Inteiro(inf, "mod");
            serie = Inteiro(inf, "serie");
            nNFIni = Inteiro(inf, "nNFIni");
            nNFFin = Inteiro(inf, "nNFFin");
            xJust = Texto(inf, "xJust");
        }
        TRetInutNFe ret;
        // The same text is read a second time as an answer, which fills RetInutNFe when the
        // document carries one.
        ret.XmlRetorno = AXML;
        if (ret.LerXml()) {
            // Without an id in the request part, id and environment are taken from the answer.
            if (ID.isEmpty()) {
                ID = ret.Id;
                tpAmb = ret.tpAmb;
            }
            RetInutNFe = ret;
            // When the answer does not repeat the justification, the one from the request is used,
            // so RetInutNFe can be shown by itself.
            if (RetInutNFe.xJust.isEmpty())
                RetInutNFe.xJust = xJust;
        }
        return true;
    });
}

// ---------------------------------------------------------------- TNFeInutilizacao

TNFeInutilizacao::TNFeInutilizacao(TDOZuNFe *AOwner) : TNFeWebService(AOwner) { TNFeInutilizacao::Clear(); }

void TNFeInutilizacao::Clear()
{
    // Environment and state start from the configuration and are replaced by those of the answer.
    // The range, year and justification given by the caller are not reset here.
    TNFeWebService::Clear();
    FPStatus = stNFeInutilizacao;
    FPLayout = LayNfeInutilizacao;
    FPArqEnv = QStringLiteral("ped-inu");
    FPArqResp = QStringLiteral("inu");
    FverAplic.clear();
    FxMotivo.clear();
    Fversao.clear();
    FProtocolo.clear();
    FXML_ProcInutNFe.clear();
    FcStat = 0;
    FdhRecbto = 0;
    if (FPConfiguracoes) {
        FTpAmb = FPConfiguracoes->WebServices().Ambiente();
        FcUF = FPConfiguracoes->WebServices().UFCodigo();
    }
}

void TNFeInutilizacao::SetJustificativa(const QString &AValue)
{
    // Trimmed before it is measured, so spaces at the ends do not count towards the 15 characters.
    const QString j = AValue.trimmed();
    if (j.isEmpty())
        GerarException(
            QStringLiteral("Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica"));
    else if (j.size() < 15)
        GerarException(QStringLiteral("A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica "
                                      "deve ter no minimo 15 caracteres"));
    FJustificativa = j;
}

QString TNFeInutilizacao::PrefixoModelo() const
{
    // A model number the conversion does not know throws, so neither an address nor a folder is
    // built from it.
    bool ok = false;
    const TdznModeloDF m = StrToModeloDF(ok, QString::number(FModelo));
    if (!ok)
        throw EDOZuNFeException(QStringLiteral("Modelo Inválido: ") + QString::number(FModelo));
    return ModeloDFToPrefixo(m);
}

void TNFeInutilizacao::DefinirServicoEAction()
{
    const QString p = GerarPrefixoServico();
    const TGeralConfNFe &g = FPConfiguracoesNFe->Geral();
    if (g.VersaoDF() == ve400) {
        // Three cases: version 4.00, then Bahia (code 29) with model 55, version 3.10 and normal
        // emission, whose service has no "2" in its name, and last the general older service.
        ServicoEAction400(QStringLiteral("NFeInutilizacao4"), QStringLiteral("nfeInutilizacaoNF"));
    } else if (FPConfiguracoes->WebServices().UFCodigo() == 29 && FModelo == 55 && g.VersaoDF() == ve310
               && g.FormaEmissao() == teNormal) {
        // A service name already present is kept and only the action is built from it.
        if (FPServico.isEmpty())
            FPServico = p + QStringLiteral("NfeInutilizacao");
        FPSoapAction = FPServico + QStringLiteral("/NfeInutilizacao");
    } else {
        FPServico = p + QStringLiteral("NfeInutilizacao2");
        FPSoapAction = FPServico;
    }
}

// Voiding always goes to the issuer's own state: there is no contingency for it.
void TNFeInutilizacao::DefinirURL()
{
    const TWebServicesConf &ws = FPConfiguracoes->WebServices();
    LerEndereco(PrefixoModelo(), ws.UF(), ws.Ambiente(), LayNfeInutilizacao,
                VersaoDFToDbl(FPConfiguracoesNFe->Geral().VersaoDF()));
}

void TNFeInutilizacao::DefinirDadosMsg()
{
    const TWebServicesConf &ws = FPConfiguracoes->WebServices();
    TinutNFe inut;
    inut.tpAmb = ws.Ambiente();
    inut.cUF = ws.UFCodigo();
    inut.ano = FAno;
    inut.CNPJ = FCNPJ;
    inut.modelo = FModelo;
    inut.serie = FSerie;
    inut.nNFIni = FNumeroInicial;
    inut.nNFFin = FNumeroFinal;
    inut.xJust = FJustificativa;
    inut.Versao = FPVersaoServico;
    const QByteArray texto = inut.GerarXML().toUtf8();
    // The signed text comes back in FPDadosMsg. Its declaration is dropped because the request is
    // later placed inside both the SOAP body and the ProcInutNFe.
    AssinarXML(texto, QStringLiteral("inutNFe"), QStringLiteral("infInut"),
               QStringLiteral("Falha ao assinar Inutilização Nota Fiscal Eletrônica "));
    FPDadosMsg = SemDeclaracao(FPDadosMsg);
    // The id exists only after GerarXML, so it cannot be read any earlier.
    FID = inut.ID;
}

void TNFeInutilizacao::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    DefinirIntegrador(VersaoDFToStr(FPConfiguracoesNFe->Geral().VersaoDF()), QStringLiteral("NfeInutilizacao2Soap12"));
}

bool TNFeInutilizacao::TratarResposta()
{
    // The result element has a different name from one service version to another, so several are
    // offered.
    ExtrairResposta({"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult", "nfeResultMsg"});
    TRetInutNFe ret;
    ret.XmlRetorno = QString::fromUtf8(FPRetWS);
    // An answer that cannot be read (an unknown environment included) is a failure with a
    // reason, never a refusal without one.
    if (!ret.LerXml())
        throw EDOZuNFeException(QStringLiteral("Resposta da inutilização ilegível: ") + QString::fromUtf8(FPRetWS));
    Fversao = ret.versao;
    FTpAmb = ret.tpAmb;
    FverAplic = ret.verAplic;
    FcStat = ret.cStat;
    FxMotivo = ret.xMotivo;
    FcUF = ret.cUF;
    FdhRecbto = ret.dhRecbto;
    FProtocolo = ret.nProt;
    FPMsg = FxMotivo;

    // 102 is the approval; 563 says the same range was already voided. Both build and keep the
    // combined document, but only 102 makes the method return true.
    if (FcStat == 102 || FcStat == 563) {
        // The answer is kept as received; a declaration it carries cannot sit inside.
        FXML_ProcInutNFe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe versao=\""
            + FPVersaoServico.toUtf8() + "\" xmlns=\"" + kNameSpaceNFe.toUtf8() + "\">" + FPDadosMsg
            + SemDeclaracao(FPRetWS) + "</ProcInutNFe>";
        FXML_ProcInutNFe.replace("\r", "").replace("\n", "");
        const QString pasta = GerarPathInutilizacao();
        const QString nome = GerarPrefixoArquivo() + QStringLiteral("-procInutNFe.xml");
        // Set even when saving is off, so it gives the place of the file, not proof that it was
        // written.
        FNomeArquivo = pasta + (pasta.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + nome;
        if (FPConfiguracoesNFe->Arquivos().Salvar())
            FPDOZuNFe->Gravar(nome, FXML_ProcInutNFe, pasta, true);
    }
    return FcStat == 102;
}

QString TNFeInutilizacao::GerarPathInutilizacao() const
{
    TArquivosConfNFe &a = FPConfiguracoesNFe->Arquivos();
    // The CNPJ takes part in the path only when folders are split by CNPJ. An invalid model throws
    // here too, through PrefixoModelo.
    return a.GetPathInu(a.SepararPorCNPJ() ? FCNPJ : QString(), QString(), PrefixoModelo());
}

QString TNFeInutilizacao::GerarMsgLog()
{
    // Until an answer is read, environment and state show the configured values and the status is
    // 0.
    return Linhas({{"Versão Layout: ", Fversao},
                   {"Ambiente: ", Ambiente(FTpAmb)},
                   {"Versão Aplicativo: ", FverAplic},
                   {"Status Código: ", QString::number(FcStat)},
                   {"Status Descrição: ", FxMotivo},
                   {"UF: ", CodigoIBGEParaSiglaUF(FcUF)},
                   {"Recebimento: ", DataHoraOuVazio(FdhRecbto)}});
}

// The id without its ID prefix; it is available only once DefinirDadosMsg has filled FID.
QString TNFeInutilizacao::GerarPrefixoArquivo() { return DigitosDaChave(FID).trimmed(); }
