#include "boleto/TDOZuBancoClass.h"

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"

#include <cmath>

namespace {

// FEBRABAN counts due dates from 7 October 1997 and restarted the factor at 1000 on
// 22 February 2025; counting from 3 July 2000 in cycles of 9000 days gives both.
constexpr qint64 kBaseFatorVencimento = 36710;  // 3 July 2000
constexpr qint64 kMaiorValorCodigoBarras = 9999999999;  // ten digits of cents

QString Preencher(qint64 AValor, int ATamanho) { return QString::number(AValor).rightJustified(ATamanho, u'0'); }

// The last ATamanho digits of AValor (0 or more), zero-filled, appended without a temporary.
void AcrescentarDigitos(QString &ADestino, qint64 AValor, int ATamanho)
{
    const qsizetype lInicio = ADestino.size();
    ADestino.resize(lInicio + ATamanho);
    char16_t *p = reinterpret_cast<char16_t *>(ADestino.data()) + lInicio;
    for (int i = ATamanho - 1; i >= 0; --i) {
        p[i] = char16_t(u'0' + AValor % 10);
        AValor /= 10;
    }
}

}  // namespace

TDOZuBancoClass::TDOZuBancoClass(TDOZuBanco *AOwner) : fpNome(QStringLiteral("Não definido")), fpAOwner(AOwner) {}

QString TDOZuBancoClass::ClassName() const
{
    return FNomeClasse.isEmpty() ? QStringLiteral("TDOZuBancoClass") : FNomeClasse;
}

TDOZuBoleto &TDOZuBancoClass::Boleto() const { return *fpAOwner->DOZuBoleto(); }

void TDOZuBancoClass::RecusarSemLayout(const QString &AOperacao) const
{
    throw EDOZuBoleto(QStringLiteral("%1 indisponível para o banco %2 (%3): o sistema ainda não tem o layout "
                                     "deste banco.")
                          .arg(AOperacao, fpNome, Preencher(fpNumero, 3)));
}

QString TDOZuBancoClass::GetLocalPagamento()
{
    return QStringLiteral("Pagar preferencialmente nas agencias do %1").arg(fpNome);
}

void TDOZuBancoClass::EhObrigatorioAgencia()
{
    if (Boleto().Cedente().Agencia().isEmpty())
        throw EDOZuBoleto(QStringLiteral("Agência não informada"));
}

void TDOZuBancoClass::EhObrigatorioAgenciaDV()
{
    if (Boleto().Cedente().AgenciaDigito().isEmpty())
        throw EDOZuBoleto(QStringLiteral("Dígito da agência não informado"));
}

void TDOZuBancoClass::EhObrigatorioConta()
{
    if (Boleto().Cedente().Conta().isEmpty())
        throw EDOZuBoleto(QStringLiteral("Conta não informada"));
}

void TDOZuBancoClass::EhObrigatorioContaDV()
{
    if (Boleto().Cedente().ContaDigito().isEmpty())
        throw EDOZuBoleto(QStringLiteral("Dígito da conta não informado"));
}

void TDOZuBancoClass::EhObrigatorioNomeBeneficiario()
{
    if (Boleto().Cedente().Nome().isEmpty())
        throw EDOZuBoleto(QStringLiteral("Nome do cedente não informado"));
}

void TDOZuBancoClass::NaoPermiteFiltroWSNenhum()
{
    if (Boleto().Configuracoes().WebService().Filtro().indicadorSituacao() == isbNenhum)
        throw EDOZuBoleto(QStringLiteral("IndicadorSituacao não informado"));
}

QString TDOZuBancoClass::CalcularDigitoVerificador(const TDOZuTitulo &ADOZuTitulo)
{
    ExigirLayout(QStringLiteral("Dígito do nosso número"));
    fpModulo.CalculoPadrao();
    if (fpModuloMultiplicadorInicial > 0)
        fpModulo.SetMultiplicadorInicial(fpModuloMultiplicadorInicial);
    if (fpModuloMultiplicadorFinal > 0)
        fpModulo.SetMultiplicadorFinal(fpModuloMultiplicadorFinal);
    if (fpModuloMultiplicadorAtual > 0)
        fpModulo.SetMultiplicadorAtual(fpModuloMultiplicadorAtual);
    fpModulo.SetDocumento(MontarDocumentoDigitoVerificador(ADOZuTitulo));
    fpModulo.Calcular();
    return FormatarDigitoVerificador();
}

int TDOZuBancoClass::CalcularTamMaximoNossoNumero(const QString &, const QString &, const QString &)
{
    return fpTamanhoMaximoNossoNum;
}

QString TDOZuBancoClass::TipoDescontoToString(TDOZuTipoDesconto AValue) { return QString::number(int(AValue)); }

QString TDOZuBancoClass::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia) { return QString(); }
TDOZuTipoOcorrencia TDOZuBancoClass::CodOcorrenciaToTipo(int) { return toRemessaRegistrar; }
QString TDOZuBancoClass::TipoOcorrenciaToCod(TDOZuTipoOcorrencia) { return QString(); }
QString TDOZuBancoClass::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia, int) { return QString(); }
QString TDOZuBancoClass::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia, const QString &) { return QString(); }
QString TDOZuBancoClass::CompOcorrenciaOutrosDadosToDescricao(TDOZuComplementoOcorrenciaOutrosDados)
{
    return QString();
}
QString TDOZuBancoClass::CompOcorrenciaOutrosDadosToCodigo(TDOZuComplementoOcorrenciaOutrosDados) { return QString(); }
TDOZuTipoOcorrencia TDOZuBancoClass::CodOcorrenciaToTipoRemessa(int) { return toRemessaRegistrar; }
QString TDOZuBancoClass::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia) { return QStringLiteral("01"); }

QString TDOZuBancoClass::CalcularFatorVencimento(TDateTime ADataVencimento)
{
    if (ADataVencimento == 0)
        return QStringLiteral("0000");
    if (!(std::fabs(ADataVencimento) <= MaxDateTime))
        throw EDOZuBoleto(QStringLiteral("Data de vencimento inválida para o código de barras"));
    const qint64 lDias = qint64(std::trunc(ADataVencimento)) - kBaseFatorVencimento;
    const qint64 lFator = std::max<qint64>(lDias % 9000 + 1000, 0);
    QString lTexto;
    AcrescentarDigitos(lTexto, lFator, 4);
    return lTexto;
}

QString TDOZuBancoClass::CalcularDigitoCodigoBarras(const QString &ACodigoBarras)
{
    fpModulo.CalculoPadrao();
    // Over the text in place: holding a copy as Documento would make the caller's insert of
    // the digit copy the whole code again.
    fpModulo.Calcular(QStringView(ACodigoBarras));
    const int lDigito = fpModulo.DigitoFinal();
    // FEBRABAN: the results 0, 10 and 11 become 1; the barcode digit is never 0.
    return QString(QChar(char16_t(u'0' + ((lDigito >= 1 && lDigito <= 9) ? lDigito : 1))));
}

QString TDOZuBancoClass::MontarDocumentoDigitoVerificador(const TDOZuTitulo &ADOZuTitulo)
{
    return ADOZuTitulo.Carteira() + ADOZuTitulo.NossoNumero();
}

QString TDOZuBancoClass::FormatarDigitoVerificador() { return QString::number(fpModulo.DigitoFinal()); }

QString TDOZuBancoClass::DefineCampoLivreCodigoBarras(const TDOZuTitulo &)
{
    ExigirLayout(QStringLiteral("Código de barras"));
    return QString();
}

QString TDOZuBancoClass::MontarCodigoBarras(const TDOZuTitulo &ADOZuTitulo)
{
    const QString lFator = CalcularFatorVencimento(ADOZuTitulo.Vencimento());

    // Cents, halves to the even cent; a value the ten digits cannot hold is refused, never cut.
    const qint64 lRaw = ADOZuTitulo.ValorDocumento().Raw();
    qint64 lCentavos = lRaw / 100;
    const qint64 lResto = lRaw % 100;
    if (lResto > 50 || (lResto == 50 && (lCentavos & 1)))
        ++lCentavos;
    if (lRaw < 0 || lCentavos > kMaiorValorCodigoBarras)
        throw EDOZuBoleto(QStringLiteral("Valor do documento fora da faixa do código de barras: %1")
                              .arg(CurrToStrF(ADOZuTitulo.ValorDocumento(), ffFixed, 2)));

    const QString lCampoLivre = DefineCampoLivreCodigoBarras(ADOZuTitulo);
    if (!lCampoLivre.isEmpty() && lCampoLivre.size() != 25)
        throw EDOZuBoleto(QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos: %2")
                              .arg(fpNome, lCampoLivre));

    // One buffer for the whole code: it is built for every boleto printed or sent.
    QString lCodigo;
    lCodigo.reserve(44);
    AcrescentarDigitos(lCodigo, fpNumero, 3);
    lCodigo += u'9';
    lCodigo += lFator;
    AcrescentarDigitos(lCodigo, lCentavos, 10);
    lCodigo += lCampoLivre;
    lCodigo.insert(4, CalcularDigitoCodigoBarras(lCodigo));
    return lCodigo;
}

QString TDOZuBancoClass::MontarCampoNossoNumero(const TDOZuTitulo &ADOZuTitulo) { return ADOZuTitulo.NossoNumero(); }

QString TDOZuBancoClass::MontarLinhaDigitavel(const QString &ACodigoBarras, const TDOZuTitulo *)
{
    const QStringView lBarras(ACodigoBarras);
    fpModulo.SetFormulaDigito(frModulo10);
    fpModulo.SetMultiplicadorInicial(1);
    fpModulo.SetMultiplicadorFinal(2);
    fpModulo.SetMultiplicadorAtual(2);

    QString lLinha;
    lLinha.reserve(54);
    // Each of the first three fields: its digits with a point after the fifth, then its
    // módulo 10 digit (weights 2, 1, 2... from the right). The calculator works over the
    // barcode in place and keeps the last field's results and this set-up.
    const auto lCampo = [&](QStringView ADocumento) {
        fpModulo.Calcular(ADocumento);
        lLinha += ADocumento.left(5);
        lLinha += u'.';
        lLinha += ADocumento.mid(5);
        lLinha += QChar(char16_t(u'0' + fpModulo.DigitoFinal()));
        lLinha += u' ';
    };
    char16_t lCampo1[9];
    qsizetype lTamanho1 = 0;
    for (const QChar c : lBarras.left(3))
        lCampo1[lTamanho1++] = c.unicode();
    lCampo1[lTamanho1++] = u'9';  // the currency, always 9, not read from the barcode
    for (const QChar c : lBarras.mid(19, 5))
        lCampo1[lTamanho1++] = c.unicode();
    lCampo(QStringView(lCampo1, lTamanho1));
    lCampo(lBarras.mid(24, 10));
    lCampo(lBarras.mid(34, 10));
    lLinha += lBarras.mid(4, 1);
    lLinha += u' ';
    lLinha += lBarras.mid(5, 14);
    return lLinha;
}

QString TDOZuBancoClass::MontarCampoCodigoCedente(const TDOZuTitulo &ADOZuTitulo)
{
    const TDOZuCedente &lCedente = ADOZuTitulo.DOZuBoleto()->Cedente();
    return lCedente.Agencia() + u'-' + lCedente.AgenciaDigito() + u'/' + lCedente.Conta() + u'-' +
           lCedente.ContaDigito();
}

QString TDOZuBancoClass::MontarCampoCarteira(const TDOZuTitulo &ADOZuTitulo) { return ADOZuTitulo.Carteira(); }

// The CNAB records and readers are each bank's layout; none is served without one.
void TDOZuBancoClass::GerarRegistroHeader400(int, TStringList &)
{
    RecusarSemLayout(QStringLiteral("Remessa CNAB 400"));
}

QString TDOZuBancoClass::GerarRegistroHeader240(int) { RecusarSemLayout(QStringLiteral("Remessa CNAB 240")); }

void TDOZuBancoClass::GerarRegistroTransacao400(const TDOZuTitulo &, TStringList &)
{
    RecusarSemLayout(QStringLiteral("Remessa CNAB 400"));
}

QString TDOZuBancoClass::GerarRegistroTransacao240(const TDOZuTitulo &)
{
    RecusarSemLayout(QStringLiteral("Remessa CNAB 240"));
}

void TDOZuBancoClass::GerarRegistroTrailler400(TStringList &) { RecusarSemLayout(QStringLiteral("Remessa CNAB 400")); }

QString TDOZuBancoClass::GerarRegistroTrailler240(TStringList &)
{
    RecusarSemLayout(QStringLiteral("Remessa CNAB 240"));
}

void TDOZuBancoClass::LerRetorno400(TStringList &) { RecusarSemLayout(QStringLiteral("Retorno CNAB 400")); }

void TDOZuBancoClass::LerRetorno240(TStringList &) { RecusarSemLayout(QStringLiteral("Retorno CNAB 240")); }

QString TDOZuBancoClass::CalcularNomeArquivoRemessa() { RecusarSemLayout(QStringLiteral("Arquivo de remessa")); }

bool TDOZuBancoClass::ValidarDadosRetorno(const QString &, const QString &, const QString &, bool)
{
    RecusarSemLayout(QStringLiteral("Retorno CNAB"));
}
