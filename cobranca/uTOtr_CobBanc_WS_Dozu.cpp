/*
 * Carries the program's titles to a bank's web service through the boleto component and brings the
 * answers back. Sending, changing and querying titles follow one path: Preparar checks and copies
 * them, the bank is called, and a virtual read that a bank class overrides stores the result.
 * Those reads build on LerTitulos, which updates the titles sent, or on LerPeriodo, which adds the
 * titles a period query found. Both write through FControle, set at the start of each operation,
 * so neither may run before that. The operation itself is kept in the component's settings.
 */
#include "cobranca/uTOtr_CobBanc_WS_Dozu.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "Exception.h"
#include "SysUtils.h"
#include "TAnalyticsSender.h"
#include "TDOZuHTTP.h"
#include "TDadosGerais.h"
#include "TPZ_Numeric.h"
#include "TPZ_Sistema.h"
#include "TPZ_String.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuBoletoRetornoWS.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Dozu.h"
#include "boleto/proprio/uTOtr_CobBanc_Controle.h"
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "boleto/ws/TBoletoWS.h"
#include "uT_Constante.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

// Instruction kinds of the program and the component's occurrences on the web-service road;
// kind 13 asks the bank to cancel the protest instruction.
constexpr std::pair<int, TDOZuTipoOcorrencia> kInstrucoesWs[] = {
    {2, toRemessaBaixar},
    {3, toRemessaConcederAbatimento},
    {4, toRemessaCancelarAbatimento},
    {5, toRemessaAlterarVencimento},
    {6, toRemessaProtestar},
    {7, toRemessaSustarProtesto},
    {8, toRemessaCancelarInstrucaoProtestoBaixa},
    {9, toRemessaCancelarInstrucaoProtesto},
    {10, toRemessaConcederDesconto},
    {11, toRemessaCancelarDesconto},
    {12, toRemessaAlterarOutrosDados},
    {13, toRemessaCancelarInstrucaoProtesto},
    {14, toRemessaNegativacaoSemProtesto},
};

QString SemEspeciais(const QString &ATexto) { return TPZ_String::SemCaracteresEspeciais(ATexto); }

double DuasCasas(double AValor) { return TPZ_Numeric::Arredondar(AValor, 2); }

int ComoInteiro(const QString &ATexto) { return StrToInt(ATexto.trimmed()); }

QString CertificadosBoletoWS() { return GetConfiguracaoOculta("BOLETO_WS_CAS").trimmed(); }

// The loop stops before the last character, so "000120" gives "120", "000" gives "0" and an empty
// text stays empty. TituloDoComponente relies on this to match numbers padded differently.
QString SemZerosEsquerda(const QString &ATexto)
{
    QString s = ATexto.trimmed();
    int i = 0;
    while (i < s.size() - 1 && s.at(i) == u'0')
        ++i;
    return s.mid(i);
}

QString Formatar3(const QString &ACodigo) { return T_CBUtil::Formatar(ACodigo, 3, false, u'0'); }

// The component's log folder of the day in the data folder, owner-only; the user's documents
// folder when it cannot be made.
QString PastaLog()
{
    // The base folder is used while PastaSistema is still empty.
    const QString lBase = PastaSistema.isEmpty() ? TConstanteInitialization::PastaBase() : PastaSistema;
    const QString lPasta =
        QDir(lBase).filePath(QStringLiteral("Log_Boleto/") + QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd")));
    if (!QDir().mkpath(lPasta))
        return TPZ_Sistema::GetMeusDomentosDir();
    QFile::setPermissions(lPasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return lPasta + u'/';
}

}  // namespace

// Gives the state's position as text: in a list A, B, C the state B gives "1". An unknown state
// gives "-1".
QString PosicaoSituacao(const QStringList &ALista, const QString &AEstado)
{
    return QString::number(ALista.indexOf(AEstado));
}

// One function shared by the whole program, empty until someone sets it through the returned
// reference. Esperar calls it in place of a real wait.
std::function<void(quint32)> &TOtr_CobBanc_WS_Dozu::Dormir()
{
    static std::function<void(quint32)> lDormir;
    return lDormir;
}

void TOtr_CobBanc_WS_Dozu::Esperar(quint32 AMilissegundos)
{
    if (Dormir()) {
        Dormir()(AMilissegundos);
        return;
    }
    // On the GUI thread the wait keeps the screens painting.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        // Timers and network events still run in this loop, so other code can execute during the
        // wait. Clicks and keys are held back, which keeps the user from starting another
        // operation meanwhile.
        QEventLoop lLaco;
        QTimer::singleShot(int(AMilissegundos), &lLaco, &QEventLoop::quit);
        lLaco.exec(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    // Other threads have no screen to keep alive and simply sleep.
    QThread::msleep(AMilissegundos);
}

TOtr_CobBanc_WS_Dozu::TOtr_CobBanc_WS_Dozu() : FDozuBoleto(std::make_shared<TDOZuBoleto>())
{
    FDozuBoleto->SetRemoveAcentosArqRemessa(true);
    // The component's pauses go through Esperar, so they follow the same rules as this class's
    // own. The function captures nothing and so does not depend on this object's lifetime.
    FDozuBoleto->FabricaBoletoWS = TBoletoWS::Fabrica([](quint32 ms) { Esperar(ms); });
    // Without DadosGerais the bridge works in production. Both settings below take this one value
    // so that they cannot disagree.
    const bool lHomologacao = DadosGerais && DadosGerais->HomologacaoBoleto();
    FDozuBoleto->SetHomologacao(lHomologacao);
    FDozuBoleto->Configuracoes().WebService().SetAmbiente(lHomologacao ? tawsHomologacao : tawsProducao);
}

TOtr_CobBanc_WS_Dozu::~TOtr_CobBanc_WS_Dozu() = default;

// Read from the component's settings and not from a copy here, so the answer readers branch on the
// operation actually set there.
TOperacao TOtr_CobBanc_WS_Dozu::Operacao() const { return FDozuBoleto->Configuracoes().WebService().Operacao(); }

void TOtr_CobBanc_WS_Dozu::SetOperacao(TOperacao AOperacao)
{
    FDozuBoleto->Configuracoes().WebService().SetOperacao(AOperacao);
}

QString TOtr_CobBanc_WS_Dozu::NormalizarNumeroDocumento(const QString &ANumero)
{
    // Upper-casing comes first, which is why the ranges below cover just capital accented letters.
    // As an example, "nº 12/ção" becomes "Nº 12/ÇÃO" and then "N12-CAO": the slash turns into a
    // hyphen, accents fall away, and the ordinal sign and the space are dropped.
    static const QString kMantidos =
        QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-");
    const QString lTexto = ANumero.toUpper().trimmed();
    QString r;
    r.reserve(lTexto.size());
    for (QChar c : lTexto) {
        if (kMantidos.contains(c)) {
            r += c;
            continue;
        }
        const ushort u = c.unicode();
        if (c == u'/')
            r += u'-';
        else if (u >= 0xC0 && u <= 0xC4)
            r += u'A';
        else if (u == 0xC7)
            r += u'C';
        else if (u >= 0xC8 && u <= 0xCB)
            r += u'E';
        else if (u >= 0xCC && u <= 0xCF)
            r += u'I';
        else if (u == 0xD1)
            r += u'N';
        else if (u >= 0xD2 && u <= 0xD6)
            r += u'O';
        else if (u >= 0xD9 && u <= 0xDC)
            r += u'U';
    }
    return r.toUpper();
}

void TOtr_CobBanc_WS_Dozu::ConfigurarWebService(TOtr_CobBanc_TiTulo &ATitulo)
{
    TDOZuCedenteWS &c = FDozuBoleto->Cedente().CedenteWS();
    c.SetClientID(ATitulo.WsClientId());
    c.SetClientSecret(ATitulo.WsClientSecret());
    c.SetKeyUser(ATitulo.WsAppKey());
    c.SetIndicadorPix(ATitulo.GeracaoPix());
    TDOZuWebService &ws = FDozuBoleto->Configuracoes().WebService();
    // Each file is optional, and an empty one leaves the component's present setting alone. The
    // client certificate is switched on as soon as either is given.
    if (!ATitulo.WsArqKey().isEmpty())
        ws.SetArquivoKEY(ATitulo.WsArqKey());
    if (!ATitulo.WsArqCRT().isEmpty())
        ws.SetArquivoCRT(ATitulo.WsArqCRT());
    ws.SetUseCertificateHTTP(!ATitulo.WsArqKey().isEmpty() || !ATitulo.WsArqCRT().isEmpty());
    ws.SetSSLHttpLib(httpOpenSSL);
    const QString lCAs = CertificadosBoletoWS();
    // With no list configured, the component keeps its own choice of authorities.
    if (!lCAs.isEmpty())
        ws.SetArquivoCAs(lCAs);
    TDOZuArquivos &a = FDozuBoleto->Configuracoes().Arquivos();
    // The handler only tells whether the installation asked for every line (LOG_BOLETO).
    a.OnGravarLog = [](const QString &, bool &ATratado) { ATratado = DadosGerais && DadosGerais->GeraLogBoleto(); };
    a.SetPathGravarRegistro(PastaLog());
    a.SetLogNivel(logParanoico);
}

void TOtr_CobBanc_WS_Dozu::PreencherCedente(const TOtr_CobBanc_TiTulo &ATitulo)
{
    TOtr_CobBanc_IntArq_Dozu::PreencherCedenteComponente(*FDozuBoleto, ATitulo, &SemEspeciais);
}

void TOtr_CobBanc_WS_Dozu::PreencherTitulo(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // The new title stays in the component's list, and FTitulo points at it for callers that need
    // it afterwards, such as GetNossoNumeroFormatado.
    FTitulo = FDozuBoleto->CriarTituloNaLista();
    TDOZuTitulo &t = *FTitulo;
    const QString lDiasBaixa = ATitulo.DiasParaBaixa();
    // An empty text and "0" both mean no automatic write-off. Otherwise the write-off date is the
    // due date plus that many days.
    const bool lComBaixa = !lDiasBaixa.isEmpty() && lDiasBaixa != QLatin1StringView("0");
    t.SetVencimento(ATitulo.DataVencimento());
    if (lComBaixa)
        t.SetDataBaixa(ATitulo.DataVencimento() + ComoInteiro(lDiasBaixa));
    t.SetDataDocumento(ATitulo.DataDocumento());
    t.SetNumeroDocumento(NormalizarNumeroDocumento(ATitulo.NumeroDocumento()));
    t.SetEspecieDoc(TOtr_CobBanc_IntArq_Dozu::EspecieComponente(ATitulo.EspecieDocumento()));
    t.SetSeuNumero(ATitulo.SeuNumero());
    t.SetDataCredito(ATitulo.DataCredito());
    const int lDiasProtesto = ComoInteiro(ATitulo.DiasParaProtesto());
    t.SetDiasDeProtesto(lDiasProtesto);
    t.SetDiasDeNegativacao(lDiasProtesto);
    // Line breaks become spaces before the clean-up, so words on separate lines do not run
    // together.
    t.Mensagem().SetText(SemEspeciais(QString(ATitulo.InstrucaoAdicional()).replace(u'\r', u' ').replace(u'\n', u' ')));
    TOtr_CobBanc_IntArq_Dozu::PreencherProtestoComponente(t, ATitulo);
    t.SetAceite(ATitulo.AceiteDocumento() == CobBancAd_Sim ? atSim : atNao);
    t.SetDataProcessamento(FDozuBoleto->Agora());
    t.SetCarteira(ATitulo.Carteira());
    t.SetNossoNumero(ATitulo.NossoNumero());
    t.SetNossoNumeroCorrespondente(ATitulo.WsCodigoSolicitacao());
    t.SetValorDocumento(ATitulo.ValorDocumento());
    TDOZuSacado &s = t.Sacado();
    const TOtr_CobBanc_Pessoa &p = ATitulo.Sacado();
    s.SetNomeSacado(SemEspeciais(p.Nome()));
    s.SetCNPJCPF(TPZ_String::GetNumbersAndLetters(p.NumeroCPFCGC()));
    s.SetLogradouro(SemEspeciais(p.Endereco().Rua()));
    s.SetNumero(SemEspeciais(p.Endereco().Numero()));
    s.SetBairro(SemEspeciais(p.Endereco().Bairro()));
    s.SetCidade(SemEspeciais(p.Endereco().Cidade()));
    s.SetUF(SemEspeciais(p.Endereco().Estado()));
    s.SetCEP(TPZ_String::GetNumber(p.Endereco().CEP()));
    t.SetValorAbatimento(ATitulo.ValorAbatimento());
    t.SetLocalPagamento(SemEspeciais(ATitulo.LocalPagamento()));
    // Santander takes a monthly rate: the daily percentage times thirty.
    t.SetValorMoraJuros(FCodigoMoraJuros == cjTaxaMensal ? DuasCasas(ATitulo.PercentualJuros().ToDouble() * 30)
                                                          : DuasCasas(ATitulo.ValorMoraJuros().ToDouble()));
    t.SetDataMoraJuros(ATitulo.DataMoraJuros());
    t.SetTipoDesconto(tdNaoConcederDesconto);
    // The last day to pay follows the write-off days when there are any and the protest days
    // otherwise: with no write-off and "5" for protest, it is five days after the due date.
    t.SetDataLimitePagto(ATitulo.DataVencimento() +
                         (lComBaixa ? ComoInteiro(lDiasBaixa) : ComoInteiro(ATitulo.DiasParaProtesto())));
    // Amount, kind and date of the discount go together. Without an amount all three are cleared,
    // so no date is sent for a discount that does not exist.
    if (ATitulo.ValorDesconto() > Currency()) {
        t.SetValorDesconto(ATitulo.ValorDesconto());
        t.SetTipoDesconto(tdValorFixoAteDataInformada);
        t.SetDataDesconto(ATitulo.DataDesconto());
    } else {
        t.SetValorDesconto(Currency());
        t.SetTipoDesconto(tdNaoConcederDesconto);
        t.SetDataDesconto(0);
    }
    t.SetDataAbatimento(ATitulo.DataAbatimento());
    // The fine's presence is read from its amount, its value from the percentage.
    if (ATitulo.ValorMoraMulta() > Currency()) {
        t.SetMultaValorFixo(FMultaValorFixo);
        t.SetPercentualMulta(DuasCasas(ATitulo.PercentualMulta().ToDouble()));
        // The fine applies from the day after the due date.
        t.SetDataMulta(ATitulo.DataVencimento() + 1);
    } else {
        t.SetPercentualMulta(0);
        t.SetDataMulta(0);
    }
    // The same field chose the interest value above, so code and value agree: under cjTaxaMensal a
    // daily 0.033 percent goes as 0.99, and under another code the daily amount goes instead.
    t.SetCodigoMoraJuros(FCodigoMoraJuros);
    t.SetCodigoMora(QStringLiteral("1"));
    // Registration is the default, and an occurrence found in the table replaces it. Program kinds
    // are unique in that table, so at most one entry matches; a kind missing from it is sent as a
    // registration.
    t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
    for (const auto &[lPrograma, lComponente] : kInstrucoesWs)
        if (lPrograma == int(ATitulo.TipoOcorrencia()))
            t.OcorrenciaOriginal().SetTipo(lComponente);
    t.SetQtdePagamentoParcial(1);
    t.SetTipoPagamento(tpNao_Aceita_Valor_Divergente);
    t.SetPercentualMinPagamento(Currency());
    t.SetPercentualMaxPagamento(Currency());
    t.SetValorMinPagamento(Currency());
    t.SetValorMaxPagamento(Currency());
    // The flag comes from ConfigurarWebService, which must have run before this method, as
    // Preparar does.
    if (FDozuBoleto->Cedente().CedenteWS().IndicadorPix())
        t.QrCode().Setemv(ATitulo.QrCodePix());
}

bool TOtr_CobBanc_WS_Dozu::Preparar(TOtr_CobBanc_Controle &ACobranca, const QString &AVazia, TOperacao AOperacao,
                                    bool AConfirmados)
{
    // Answers false when no title has the wanted confirmation state, and the callers then finish
    // without calling the bank. An empty list is an error instead, worded by AVazia.
    FReg = 0;
    FControle = &ACobranca;
    TOtr_CobBanc_TiTuloList &l = ACobranca.Titulos();
    if (l.Count() == 0)
        throw Exception(AVazia);
    // Every title is checked before anything is copied: one of another bank would be sent
    // with this bank's credentials.
    const QString lBanco = Formatar3(FCodigoBanco);
    for (int i = 0; i < l.Count(); ++i)
        if (Formatar3(l.GetItem(i).CodigoBanco()) != lBanco)
            throw Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                                .arg(l.GetItem(i).NossoNumero(), FCodigoBanco, FNomeBanco));
    SetOperacao(AOperacao);
    // The first title supplies the payee, the credentials and the place of payment for the whole
    // call.
    TOtr_CobBanc_TiTulo &lPrimeiro = l.GetItem(0);
    FDozuBoleto->Banco().SetLocalPagamento(lPrimeiro.LocalPagamento());
    PreencherCedente(lPrimeiro);
    ConfigurarWebService(lPrimeiro);
    // A registration asks for the titles not yet confirmed; changes, queries and printing ask for
    // the confirmed ones. The others stay in the caller's list and are not sent.
    for (FReg = 0; FReg < l.Count(); ++FReg)
        if (l.GetItem(FReg).WsConfirmado() == AConfirmados)
            PreencherTitulo(l.GetItem(FReg));
    return FDozuBoleto->ListadeBoletos().Count() > 0;
}

bool TOtr_CobBanc_WS_Dozu::ChamarBanco()
{
    try {
        return FDozuBoleto->EnviarBoleto();
    } catch (const EDOZuHTTPException &e) {
        // No answer at all (refused, unreachable, timed out): the operator is told whether
        // the machine is offline or the bank is out of reach.
        if (e.Erro() == TDOZuHTTPErro::Conexao || e.Erro() == TDOZuHTTPErro::HostDesconhecido ||
            e.Erro() == TDOZuHTTPErro::TempoEsgotado)
            throw Exception(TOtr_CobBanc_Controle::InternetDisponivel()
                                ? QStringLiteral("Erro ao se conectar com o servidor! Entre em contato com a Zelnar Sistemas")
                                : QStringLiteral("Erro ao se conectar com o servidor! Sem internet!"));
        // Other HTTP failures keep the component's own wording.
        throw Exception(e.Message());
    } catch (const Exception &e) {
        if (e.Message().contains(QStringLiteral("Access violation")))
            throw Exception(TOtr_CobBanc_Controle::InternetDisponivel()
                                ? QStringLiteral("Erro ao se conectar com o servidor! Entre em contato com a Zelnar Sistemas")
                                : QStringLiteral("Erro ao se conectar com o servidor! Sem internet!"));
        // Passed on as a plain Exception with the same text. Errors of types not caught here leave
        // this method unchanged.
        throw Exception(e.Message());
    }
}

// When the call fails halfway, the titles that did get an answer are stored before the error goes
// on. With three titles, the first answered and the connection lost on the second, the first is
// updated, the other two are left as they were and the caller still gets the error.
bool TOtr_CobBanc_WS_Dozu::ChamarBancoRegistro()
{
    try {
        return ChamarBanco();
    } catch (...) {
        // LerRetornoEnvio branches on the operation, so it is set to registration before the
        // answers are read.
        SetOperacao(tpInclui);
        // Makes LerTitulos pass over titles with HTTP code 0; without it they would be marked as
        // failed although the bank may never have seen them.
        FSomenteRespondidos = true;
        try {
            LerRetornoEnvio();
        } catch (...) {
        }
        // Reached whatever the read did, since the inner handler swallows every error; the flag
        // must not stay up for the next read.
        FSomenteRespondidos = false;
        // The inner handler is already closed, so this throws the bank call's error and not one
        // from the read.
        throw;
    }
}

bool TOtr_CobBanc_WS_Dozu::Enviar(TOtr_CobBanc_Controle &ACobranca)
{
    // Nothing left to register counts as success, and the bank is not called.
    if (!Preparar(ACobranca, QStringLiteral("Não há títulos para gerar remessa"), tpInclui, false))
        return true;
    const bool lResultado = ChamarBancoRegistro();
    TAnalyticsSender::SendEvento(QStringLiteral("gera_boleto_ws"));
    LerRetornoEnvio();
    return lResultado;
}

bool TOtr_CobBanc_WS_Dozu::AlterarTitulo(TOtr_CobBanc_Controle &ACobranca)
{
    // The first title decides for the whole list: kind 2 makes it a write-off, another kind a
    // change. The count is tested here because Preparar, which reports an empty list, has not run
    // yet.
    const bool lBaixa = ACobranca.Titulos().Count() > 0 && int(ACobranca.Titulos().GetItem(0).TipoOcorrencia()) == 2;
    if (!Preparar(ACobranca, QStringLiteral("Não há títulos para consultar"), lBaixa ? tpBaixa : tpAltera, true))
        return true;
    const bool lResultado = ChamarBanco();
    LerRetornoEnvio();
    return lResultado;
}

bool TOtr_CobBanc_WS_Dozu::ConsultarTitulo(TOtr_CobBanc_Controle &ACobranca)
{
    if (!Preparar(ACobranca, QStringLiteral("Não há títulos para consultar"), tpConsultaDetalhe, true))
        return true;
    // Set after Preparar and before the call, which reads the filter.
    FDozuBoleto->Configuracoes().WebService().Filtro().SetindicadorSituacao(isbBaixado);
    const bool lResultado = ChamarBanco();
    LerRetornoConsulta();
    return lResultado;
}

bool TOtr_CobBanc_WS_Dozu::ConsultarTitulos(TOtr_CobBanc_Controle &ACobranca, TDateTime pDataIni, TDateTime pDataFim)
{
    // Preparar is not used because no title is sent; the first one just lends its account,
    // credentials and place of payment.
    FReg = 0;
    FControle = &ACobranca;
    if (ACobranca.Titulos().Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para consultar"));
    SetOperacao(tpConsulta);
    TDOZuBoletoWSFiltroConsulta &f = FDozuBoleto->Configuracoes().WebService().Filtro();
    // Drops what an earlier query left behind, including its continuation index.
    f.Clear();
    f.SetindicadorSituacao(isbBaixado);
    f.dataMovimento().SetDataInicio(pDataIni);
    f.dataMovimento().SetDataFinal(pDataFim);
    TOtr_CobBanc_TiTulo &lPrimeiro = ACobranca.Titulos().GetItem(0);
    PreencherCedente(lPrimeiro);
    ConfigurarWebService(lPrimeiro);
    FDozuBoleto->Banco().SetLocalPagamento(lPrimeiro.LocalPagamento());
    bool lResultado = false;
    // -1 stands for the first request, which carries no index. If the answer gives 300, the next
    // request asks for 300; an answer of 0 ends the loop, and so does 300 again. Each round adds
    // its titles to the caller's list.
    qint32 lIndice = -1;
    do {
        if (lIndice > 0)
            f.SetindiceContinuidade(lIndice);
        lResultado = ChamarBanco();
        const qint32 lPedido = lIndice;
        lIndice = LerRetornoConsultaPeriodo();
        // A bank that hands back the index it was asked for would be asked forever.
        if (lIndice == lPedido)
            break;
    } while (lIndice != 0);
    // LerPeriodo leaves a refusal on the first title, so the outcome is judged there. No reason,
    // or one saying nothing was found, counts as success; another reason hands back the result of
    // the last call.
    const QString lMotivo = ACobranca.Titulos().GetItem(0).DescricaoMotivoRejeicaoComando();
    if (lMotivo.isEmpty() || TPZ_String::StrInStr(QStringLiteral("NÃO ENCONTRADO"), lMotivo))
        return true;
    return lResultado;
}

QString TOtr_CobBanc_WS_Dozu::Imprimir(TOtr_CobBanc_Controle &ACobranca, bool pGerarPDF, qint32 pContaParcelaID,
                                       bool pModal, const QString &pImpressora, const QString &pTitulo)
{
    // Passes the current operation back in, so printing does not change it. Confirmed titles alone
    // are printed, and with none the answer is an empty string.
    if (!Preparar(ACobranca, QStringLiteral("Não há títulos para gerar remessa"), Operacao(), true))
        return QString();
    // The component goes on with a preview that outlives this bridge: its e-mail button sends
    // through it.
    return TOtr_CobBanc_ImpressoraBoleto::Registrada()->ImprimirComponente(*FDozuBoleto, pGerarPDF, pContaParcelaID,
                                                                          pModal, pImpressora, pTitulo, FDozuBoleto);
}

QString TOtr_CobBanc_WS_Dozu::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    PreencherCedente(ATitulo);
    PreencherTitulo(ATitulo);
    return FDozuBoleto->Banco().MontarCampoCodigoCedente(*FTitulo);
}

QString TOtr_CobBanc_WS_Dozu::GetLocalPagamentoPadrao() { return FDozuBoleto->Banco().LocalPagamento(); }

qint32 TOtr_CobBanc_WS_Dozu::GetLimiteNossoNumero() { return FDozuBoleto->Banco().TamanhoMaximoNossoNum(); }

// A bank class must override this read if it sends titles. The error comes after the bank was
// called, so by then the operation has already taken place there.
void TOtr_CobBanc_WS_Dozu::LerRetornoEnvio()
{
    throw TExceptionValidacao(QStringLiteral("Leitura de retorno não implementado"));
}

void TOtr_CobBanc_WS_Dozu::LerRetornoConsulta()
{
    throw TExceptionValidacao(QStringLiteral("Leitura de retorno não implementado"));
}

qint32 TOtr_CobBanc_WS_Dozu::LerRetornoConsultaPeriodo()
{
    throw TExceptionValidacao(QStringLiteral("Leitura de retorno não implementado"));
}

TOtr_CobBanc_TiTulo *TOtr_CobBanc_WS_Dozu::TituloDoComponente(const TDOZuTitulo &ATitulo, bool APorSeuNumero) const
{
    // Both sides lose their leading zeros, so "000123" from the bank finds our "123". The key is
    // either our own number or the bank's, as the caller asks.
    const QString lChave = SemZerosEsquerda(APorSeuNumero ? ATitulo.SeuNumero() : ATitulo.NossoNumero());
    TOtr_CobBanc_TiTulo *r = nullptr;
    TOtr_CobBanc_TiTuloList &l = FControle->Titulos();
    for (int i = 0; i < l.Count(); ++i) {
        TOtr_CobBanc_TiTulo &t = l.GetItem(i);
        // The search does not stop at a match, so of two titles with the same key the last is
        // returned. With no match the result is null.
        if (SemZerosEsquerda(APorSeuNumero ? t.SeuNumero() : t.NossoNumero()) == lChave)
            r = &t;
    }
    return r;
}

// LerTitulos calls this before looking at the outcome, so the request and the answer are kept for
// refused titles too.
void TOtr_CobBanc_WS_Dozu::CopiarJSON(TOtr_CobBanc_TiTulo &ATitulo, const TDOZuBoletoRetornoWS &ARetorno)
{
    ATitulo.SetWsJSONRetorno(ARetorno.JSON);
    ATitulo.SetWsJSONEnvio(ARetorno.JSONEnvio);
    ATitulo.SetWsEnviado(true);
}

void TOtr_CobBanc_WS_Dozu::RegraValorPago(TOtr_CobBanc_TiTulo &ATitulo)
{
    // A credit date before 2001 (or none) is the bank's "not paid".
    if (ATitulo.DataCredito() == 0 || ATitulo.DataCredito() < EncodeDate(2001, 1, 1))
        ATitulo.SetValorPago(Currency());
}

void TOtr_CobBanc_WS_Dozu::AdicionarTituloConsulta(const TDOZuBoletoRetornoWS &ARetorno, const QString &ASituacao,
                                                   bool AInterRecebido)
{
    const TDOZuBoletoTituloRet &r = ARetorno.DadosRet.TituloRet;
    TOtr_CobBanc_TiTulo t;
    // Starts as a copy of the first title, which brings the account data the bank's answer does
    // not carry; the lines below replace what belongs to the title found.
    t.Assign(FControle->Titulos().GetItem(0));
    t.SetWsJSONRetorno(ARetorno.JSON);
    t.SetWsJSONEnvio(ARetorno.JSONEnvio);
    t.SetWsEnviado(true);
    t.SetWsConfirmado(true);
    t.SetDescricaoMotivoRejeicaoComando(QString());
    t.SetWsCodigoSituacao(ASituacao);
    t.SetValorPago(r.ValorPago);
    t.SetDataOcorrencia(r.DataMovimento);
    t.SetDataCredito(r.DataCredito);
    // Needs the paid value set above, from which it works out the interest.
    if (AInterRecebido)
        RegraLiquidacao(t, r);
    t.SetLocalPagamento(GetLocalPagamentoPadrao());
    // Must follow RegraLiquidacao: this may zero the paid value, and the interest would then be
    // computed from zero.
    RegraValorPago(t);
    // A title found by period carries the bank's own number, values and dates, not the
    // first title's: the caller stores it by that number.
    t.SetWsNossoNumeroCompleto(r.NossoNumero);
    t.SetNossoNumero(r.NossoNumero.trimmed());
    // Our number, the face value and the dates are replaced just when the answer has them; a blank
    // or zero leaves the value already in the copy.
    if (!r.SeuNumero.trimmed().isEmpty())
        t.SetSeuNumero(r.SeuNumero.trimmed());
    if (r.ValorDocumento > Currency())
        t.SetValorDocumento(r.ValorDocumento);
    if (r.Vencimento != 0)
        t.SetDataVencimento(r.Vencimento);
    if (r.DataDocumento != 0)
        t.SetDataDocumento(r.DataDocumento);
    t.SetWsCodBarras(r.CodBarras);
    t.SetWsLinhaDigitavel(r.LinhaDig);
    // Added at the end, so the title at position 0 stays the model for the next one and the place
    // where refusals are written.
    FControle->Titulos().Add(std::move(t));
}

void TOtr_CobBanc_WS_Dozu::LerTitulos(const TLeitura &L)
{
    const int n = FDozuBoleto->ListadeBoletos().Count();
    for (int i = 0; i < n; ++i) {
        TDOZuTitulo &c = *FDozuBoleto->ListadeBoletos().GetObject(i);
        // Code 0 means no answer arrived. During a recovery after a failed call such titles are
        // left untouched.
        if (FSomenteRespondidos && c.RetornoWeb().HTTPResultCode == 0)
            continue;
        TOtr_CobBanc_TiTulo *t = TituloDoComponente(c, L.PorSeuNumero);
        if (!t)
            continue;  // the bank changed the key: nothing of ours to update
        {
            const TDOZuBoletoRetornoWS &r = c.RetornoWeb();
            CopiarJSON(*t, r);
            if (L.LimparMotivo)
                t->SetDescricaoMotivoRejeicaoComando(QString());
            if (!r.ListaRejeicao().IsEmpty()) {
                t->SetWsConfirmado(false);
                t->SetDescricaoMotivoRejeicaoComando(r.ListaRejeicao().GetObject(0)->Mensagem);
                // Recuperar may rescue a refused title: true goes on to the HTTP check below,
                // false ends the whole read. Without it the refusal either stops the read or moves
                // on to the next title, as PararNaRecusa says.
                if (L.Recuperar) {
                    if (!L.Recuperar(*t, c))
                        return;
                } else if (L.PararNaRecusa) {
                    return;
                } else {
                    continue;
                }
            }
        }
        // Read again because Recuperar was handed the same component title.
        const TDOZuBoletoRetornoWS &r = c.RetornoWeb();
        // An HTTP failure keeps the bank's raw answer as the reason, while code 0 has no answer to
        // show and gets a fixed text.
        if (r.HTTPResultCode < 200 || r.HTTPResultCode > 299) {
            t->SetWsConfirmado(false);
            t->SetDescricaoMotivoRejeicaoComando(r.HTTPResultCode == 0
                                                     ? QStringLiteral("Erro ao capturar retorno do boleto! Entre em contato com a Zelnar Sistemas")
                                                     : r.JSON);
            // Just a real HTTP error can stop the read; a title without an answer does not keep
            // the later ones from being read.
            if (L.PararNoErroHTTP && r.HTTPResultCode != 0)
                return;
            continue;
        }
        // Set before Sucesso runs, so a bank's function can still withdraw the confirmation.
        t->SetWsConfirmado(true);
        if (L.Sucesso && !L.Sucesso(*t, c, r))
            return;
    }
}

qint32 TOtr_CobBanc_WS_Dozu::LerPeriodo(const std::function<QString(const TDOZuBoletoRetornoWS &)> &ASituacao, bool AInter)
{
    // Stays 0 when no answer announces more pages, and ConsultarTitulos ends its loop on that.
    qint32 lIndice = 0;
    TListaDOZuBoletoRetornoWS &l = FDozuBoleto->ListaConsultaRetornoWeb();
    for (int i = 0; i < l.Count(); ++i) {
        const TDOZuBoletoRetornoWS &r = *l.GetObject(i);
        // A refusal in a period query belongs to no title of ours, so it is written on the first
        // one, where ConsultarTitulos looks for it.
        if (!r.ListaRejeicao().IsEmpty()) {
            TOtr_CobBanc_TiTulo &p = FControle->Titulos().GetItem(0);
            p.SetWsConfirmado(false);
            p.SetDescricaoMotivoRejeicaoComando(r.ListaRejeicao().GetObject(0)->Mensagem);
            continue;
        }
        // Taken before the test for a blank number, so an answer without a title can still lead to
        // the next page.
        if (r.indicadorContinuidade)
            lIndice = r.proximoIndice;
        if (r.DadosRet.TituloRet.NossoNumero.trimmed().isEmpty())
            continue;
        const QString lSituacao = ASituacao(r);
        AdicionarTituloConsulta(r, lSituacao,
                                AInter && r.DadosRet.TituloRet.EstadoTituloCobranca == QLatin1StringView("RECEBIDO"));
    }
    return lIndice;
}

void TOtr_CobBanc_WS_Dozu::RegraLiquidacao(TOtr_CobBanc_TiTulo &ATitulo, const TDOZuBoletoTituloRet &r)
{
    // What was paid beyond the face value and the fine is interest; a discount counts only
    // when paid by its date, a fine or interest only from theirs.
    const TDateTime lMov = DateOf(r.DataMovimento);
    // Dates are compared without their time, so a payment made on the last day of the discount
    // still gets it, and a fine or interest counts from its own date on.
    ATitulo.SetValorDesconto(r.ValorDesconto <= Currency() || lMov > DateOf(r.DataDesconto) ? Currency()
                                                                                          : r.ValorDesconto);
    // Must be set before the interest, which subtracts it. With a face value of 100.00, a fine of
    // 2.00 and 103.50 paid after both dates, the interest is 103.50 - 2.00 - 100.00 = 1.50,
    // whatever interest amount above zero the bank gave.
    ATitulo.SetValorMoraMulta(r.ValorMulta <= Currency() || lMov < DateOf(r.DataMulta) ? Currency() : r.ValorMulta);
    ATitulo.SetValorMoraJuros(r.ValorMoraJuros <= Currency() || lMov < DateOf(r.DataMoraJuros)
                                  ? Currency()
                                  : ATitulo.ValorPago() - ATitulo.ValorMoraMulta() - r.ValorDocumento);
}

void TOtr_CobBanc_WS_Dozu::CopiarDetalhe(TOtr_CobBanc_TiTulo &t, TDOZuTitulo &c)
{
    const TDOZuBoletoTituloRet &ret = c.RetornoWeb().DadosRet.TituloRet;
    t.SetValorPago(ret.ValorPago);
    // A detail query takes the write-off date as the occurrence, whereas a title found by period
    // takes the movement date.
    t.SetDataOcorrencia(ret.DataBaixa);
    t.SetDataCredito(ret.DataCredito);
    t.SetValorDesconto(ret.ValorDesconto);
    t.SetValorMoraJuros(ret.ValorMoraJuros);
    t.SetValorMoraMulta(ret.ValorMulta);
    // Comes after the paid value and the credit date are both set, since it may zero the first
    // according to the second.
    RegraValorPago(t);
    // The full number is built by the component from its own title, not taken from the bank's
    // answer.
    t.SetWsNossoNumeroCompleto(FDozuBoleto->Banco().MontarCampoNossoNumero(c));
}
