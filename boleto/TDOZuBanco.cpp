/*
 * Passes the questions about a boleto's bank to the bank class picked for it and adds little of
 * its own: building that class from its selection row, keeping the payment-place text and reducing
 * the typeable line to digits. The constructor installs a bank class at once, so the forwarding
 * methods use fBancoClass without a null test. Results and exceptions of the bank class reach the
 * caller as they are. Counters and calculator set-up live in the bank class, so the calls that
 * write one remittance must all meet the same one.
 */
#include "boleto/TDOZuBanco.h"

#include "boleto/EDOZuBoleto.h"

TDOZuBanco::TDOZuBanco(TDOZuBoleto *AOwner) : fDOZuBoleto(AOwner)
{
    // Checked before a bank class is built, so no facade is left behind without its component.
    if (!AOwner)
        throw EDOZuBoleto(QStringLiteral("Aowner deve ser do tipo TDOZuBoleto"));
    // Named with its class because a virtual call made in a constructor does not reach a derived
    // override.
    fBancoClass = TDOZuBanco::CriarBancoClass(cobNenhum);
}

TDOZuBanco::~TDOZuBanco() = default;

// The result points back to this facade as its owner, while the caller holds the memory.
std::unique_ptr<TDOZuBancoClass> TDOZuBanco::CriarBancoClass(TDOZuTipoCobranca ATipo)
{
    const TDOZuBancoSelecao &lLinha = BancoSelecao(ATipo);
    // Criar returns a raw pointer that is owned from here on. The lines below serve only the rows
    // without a class of their own.
    if (lLinha.Criar)
        return std::unique_ptr<TDOZuBancoClass>(lLinha.Criar(this));
    auto lBanco = std::make_unique<TDOZuBancoClass>(this);
    lBanco->fpNumero = lLinha.Numero;
    lBanco->fpDigito = lLinha.Digito;
    lBanco->fpNome = QString::fromUtf8(lLinha.Nome);
    lBanco->fpNumeroCorrespondente = lLinha.NumeroCorrespondente;
    // Lets ClassName() answer with the row's class; the run-time type would only name the base.
    lBanco->FNomeClasse = QString::fromLatin1(lLinha.Classe);
    lBanco->fpSemLayout = true;
    return lBanco;
}

// An empty text means none was chosen, so the bank's default is fetched and stored. A bank whose
// default is empty is asked again at the next read.
QString TDOZuBanco::LocalPagamento()
{
    if (fLocalPagamento.isEmpty())
        fLocalPagamento = fBancoClass->GetLocalPagamento();
    return fLocalPagamento;
}

void TDOZuBanco::SetLocalPagamento(const QString &AValue)
{
    qsizetype n = AValue.size();
    // Cuts blanks and control characters at the end only: "  Banco \r\n" becomes "  Banco".
    while (n > 0 && AValue.at(n - 1).unicode() <= u' ')
        --n;
    // A text of blanks alone ends up empty, which brings the bank's default back at the next read.
    fLocalPagamento = AValue.left(n);
}

QString TDOZuBanco::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return fBancoClass->TipoOcorrenciaToDescricao(ATipoOcorrencia);
}

TDOZuTipoOcorrencia TDOZuBanco::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    return fBancoClass->CodOcorrenciaToTipo(ACodOcorrencia);
}

QString TDOZuBanco::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return fBancoClass->TipoOcorrenciaToCod(ATipoOcorrencia);
}

// Takes numeric motives only; the bank class has a second form for motives that are text.
QString TDOZuBanco::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return fBancoClass->CodMotivoRejeicaoToDescricao(ATipoOcorrencia, ACodMotivo);
}

QString TDOZuBanco::CompOcorrenciaOutrosDadosToDescricao(TDOZuComplementoOcorrenciaOutrosDados ACompOcorrencia)
{
    return fBancoClass->CompOcorrenciaOutrosDadosToDescricao(ACompOcorrencia);
}

QString TDOZuBanco::CompOcorrenciaOutrosDadosToCodigo(TDOZuComplementoOcorrenciaOutrosDados ACompOcorrencia)
{
    return fBancoClass->CompOcorrenciaOutrosDadosToCodigo(ACompOcorrencia);
}

TDOZuTipoOcorrencia TDOZuBanco::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return fBancoClass->CodOcorrenciaToTipoRemessa(ACodOcorrencia);
}

QString TDOZuBanco::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return fBancoClass->TipoOcorrenciaToCodRemessa(ATipoOcorrencia);
}

QString TDOZuBanco::CalcularDigitoVerificador(const TDOZuTitulo &ADOZuTitulo)
{
    return fBancoClass->CalcularDigitoVerificador(ADOZuTitulo);
}

int TDOZuBanco::CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &ANossoNumero,
                                             const QString &AConvenio)
{
    return fBancoClass->CalcularTamMaximoNossoNumero(ACarteira, ANossoNumero, AConvenio);
}

QString TDOZuBanco::MontarCampoCarteira(const TDOZuTitulo &ADOZuTitulo)
{
    return fBancoClass->MontarCampoCarteira(ADOZuTitulo);
}

QString TDOZuBanco::MontarCampoCodigoCedente(const TDOZuTitulo &ADOZuTitulo)
{
    return fBancoClass->MontarCampoCodigoCedente(ADOZuTitulo);
}

QString TDOZuBanco::MontarCampoNossoNumero(const TDOZuTitulo &ADOZuTitulo)
{
    return fBancoClass->MontarCampoNossoNumero(ADOZuTitulo);
}

QString TDOZuBanco::MontarCodigoBarras(const TDOZuTitulo &ADOZuTitulo)
{
    return fBancoClass->MontarCodigoBarras(ADOZuTitulo);
}

// The title may be null, as in ConverterCodigoBarrasITF25ParaLinhaDigitavel, so a bank class with
// its own version must cope without one.
QString TDOZuBanco::MontarLinhaDigitavel(const QString &ACodigoBarras, const TDOZuTitulo *ADOZuTitulo)
{
    return fBancoClass->MontarLinhaDigitavel(ACodigoBarras, ADOZuTitulo);
}

// The CNAB 400 calls get the caller's list to add to, while the CNAB 240 ones return their text.
void TDOZuBanco::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    fBancoClass->GerarRegistroHeader400(ANumeroRemessa, ARemessa);
}

QString TDOZuBanco::GerarRegistroHeader240(int ANumeroRemessa)
{
    return fBancoClass->GerarRegistroHeader240(ANumeroRemessa);
}

void TDOZuBanco::GerarRegistroTransacao400(const TDOZuTitulo &ADOZuTitulo, TStringList &ARemessa)
{
    fBancoClass->GerarRegistroTransacao400(ADOZuTitulo, ARemessa);
}

QString TDOZuBanco::GerarRegistroTransacao240(const TDOZuTitulo &ADOZuTitulo)
{
    return fBancoClass->GerarRegistroTransacao240(ADOZuTitulo);
}

void TDOZuBanco::GerarRegistroTrailler400(TStringList &ARemessa) { fBancoClass->GerarRegistroTrailler400(ARemessa); }

// Belongs at the end of a lot: the base version takes its line count from ARemessa and zeroes the
// lot counters on the way out.
QString TDOZuBanco::GerarRegistroTrailler240(TStringList &ARemessa)
{
    return fBancoClass->GerarRegistroTrailler240(ARemessa);
}

void TDOZuBanco::LerRetorno400(TStringList &ARetorno) { fBancoClass->LerRetorno400(ARetorno); }

void TDOZuBanco::LerRetorno240(TStringList &ARetorno) { fBancoClass->LerRetorno240(ARetorno); }

QString TDOZuBanco::CalcularNomeArquivoRemessa() { return fBancoClass->CalcularNomeArquivoRemessa(); }

bool TDOZuBanco::ValidarDadosRetorno(const QString &AAgencia, const QString &AContaCedente, const QString &ACNPJCPF,
                                     bool AValidaCodCedente)
{
    return fBancoClass->ValidarDadosRetorno(AAgencia, AContaCedente, ACNPJCPF, AValidaCodCedente);
}

QString TDOZuBanco::ConverterCodigoBarrasITF25ParaLinhaDigitavel(const QString &ACodigoBarras)
{
    const QString lLinha = fBancoClass->MontarLinhaDigitavel(ACodigoBarras, nullptr);
    QString lDigitos;
    lDigitos.reserve(lLinha.size());
    // Compares with the ASCII range because QChar::isDigit also accepts the digits of other
    // scripts.
    for (const QChar c : lLinha)
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            lDigitos += c;
    return lDigitos;
}
