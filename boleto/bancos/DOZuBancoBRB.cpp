/*
 * Builds one ASBACE key from the assignor's data and the title's number, then uses it whole as the
 * barcode's free field and in part as the printed number. A CNAB 400 detail combines that number
 * with the instructions worked out by Instrucoes, keeps both in FValores and then builds the
 * record from the layout. Return codes are mapped to occurrence types by a plain switch, and the
 * CNAB 240 entry points throw.
 */
#include "boleto/bancos/DOZuBancoBRB.h"

#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ChaveASBACE.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

TDOZuBancoBRB::TDOZuBancoBRB(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpNumero = 70;
    fpDigito = 1;
    fpNome = QStringLiteral("BRB");
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
    fpLayoutVersaoArquivo = 75;
}

QString TDOZuBancoBRB::CalculaDigitosChaveASBACE(const QString &AChaveASBACESemDigito)
{
    return ChaveASBACE::Digitos(AChaveASBACESemDigito);
}

QString TDOZuBancoBRB::MontarChaveASBACE(const TDOZuTitulo &ATitulo) const
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    const QString lModalidade = lCedente.Modalidade().trimmed();
    if (lModalidade.isEmpty())
        throw EDOZuBoleto(QStringLiteral("Campo Modalidade não informado, impossivel continuar."));
    bool lOk = false;
    // Parsed as 64 bits so that a value above the 32-bit limit is recognised and refused with the
    // same message as text that is no number.
    const qint64 lNumero = ATitulo.NossoNumero().toLongLong(&lOk);
    if (!lOk || lNumero > 2147483647)
        throw EDOZuBoleto(QStringLiteral("Nosso número \"%1\" não é um número inteiro").arg(ATitulo.NossoNumero()));
    // A missing account digit counts as "0" and a longer one is cut to its first character,
    // because the key has a single place for it.
    const QString lDigitoConta = lCedente.ContaDigito().isEmpty() ? QStringLiteral("0") : lCedente.ContaDigito().left(1);
    // The parts take 3 + 3 + 6 + 1 + 1 + 6 + 3 = 23 characters, and the two check digits computed
    // over them bring the key to 25. The order matters: MontarCampoNossoNumero cuts the key by
    // position.
    const QString lChave = QStringLiteral("000") + PadLeft(SoDigitos(lCedente.Agencia()), 3, u'0') +
                           PadLeft(SoDigitos(lCedente.Conta()), 6, u'0') + lDigitoConta + lModalidade.left(1) +
                           PadLeft(QString::number(lNumero), 6, u'0') + PadLeft(QString::number(fpNumero), 3, u'0');
    return lChave + CalculaDigitosChaveASBACE(lChave);
}

// The key is the free field; the barcode digit is FEBRABAN's (remainders 0, 1 and 10 give 1).
QString TDOZuBancoBRB::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) { return MontarChaveASBACE(ATitulo); }

// Skips the 3 + 3 + 6 + 1 = 13 characters of filler, agency, account and digit; the twelve left
// are modality, number, bank and the two check digits.
QString TDOZuBancoBRB::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) { return MontarChaveASBACE(ATitulo).mid(13, 12); }

QString TDOZuBancoBRB::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    bool lOk = false;
    // Goes through a number because the mask pads it to six digits and groups the thousands; an
    // account holding anything else throws.
    const double lConta = lCedente.Conta().trimmed().toDouble(&lOk);
    if (!lOk)
        throw EDOZuBoleto(QStringLiteral("Conta \"%1\" do cedente não é um número").arg(lCedente.Conta()));
    return QStringLiteral("000-") + PadLeft(lCedente.Agencia(), 3, u'0') + u'.' + FormatFloat(QStringLiteral("000,000"), lConta) +
           u'-' + PadLeft(lCedente.ContaDigito(), 1, u'0');
}

TDOZuTipoOcorrencia TDOZuBancoBRB::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    switch (ACodOcorrencia) {
    case 0: return toRetornoBaixadoPorDevolucao;
    case 2: return toRetornoRegistroConfirmado;
    case 5: return toRetornoLiquidadoSemRegistro;
    case 6:
    case 9: return toRetornoLiquidado;
    // An unknown code is reported as another occurrence instead of stopping the read.
    default: return toRetornoOutrasOcorrencias;
    }
}

// Interest (01) and fine (03) first, a payment limit (13 on the due date, 94 after it) in
// the first free place, and a protest (09) always first, moving what was there to second.
TDOZuBancoBRB::TValores TDOZuBancoBRB::Instrucoes(const TDOZuTitulo &ATitulo)
{
    // "00" marks a free place, and the tests below depend on it. Interest with a limit five days
    // after the due date gives 01 with 00 days, then 94 with 05 days.
    TValores v;
    v.Instrucao1 = ATitulo.ValorMoraJuros() > 0 ? QStringLiteral("01") : QStringLiteral("00");
    v.Dias1 = QStringLiteral("00");
    v.Instrucao2 = ATitulo.PercentualMulta() > 0 ? QStringLiteral("03") : QStringLiteral("00");
    v.Dias2 = QStringLiteral("00");
    const TDateTime lVencimento = ATitulo.Vencimento();
    const auto lDias = [&](TDateTime AAte) { return QString::number(DaysBetween(lVencimento, AAte)).rightJustified(2, u'0'); };
    if (ATitulo.DataLimitePagto() > 0) {
        const QString lCodigo = ATitulo.DataLimitePagto() == lVencimento ? QStringLiteral("13") : QStringLiteral("94");
        // With interest and fine both present no place is free, and the limit isn't written.
        if (v.Instrucao1 == QLatin1StringView("00")) {
            v.Instrucao1 = lCodigo;
            v.Dias1 = lDias(ATitulo.DataLimitePagto());
        } else if (v.Instrucao2 == QLatin1StringView("00")) {
            v.Instrucao2 = lCodigo;
            v.Dias2 = lDias(ATitulo.DataLimitePagto());
        }
    }
    if (ATitulo.DataProtesto() != 0 && ATitulo.DataProtesto() > lVencimento) {
        // Business days come from the title's own count; other kinds are counted between the due
        // date and the protest date.
        const QString D = ATitulo.TipoDiasProtesto() == diUteis
                              ? QString::number(ATitulo.DiasDeProtesto()).rightJustified(2, u'0')
                              : lDias(ATitulo.DataProtesto());
        // The move overwrites the second place: 01 and 03 become 09 and 01. When the first place
        // is free the second stays, so 00 and 03 become 09 and 03.
        if (v.Instrucao1.trimmed() != QLatin1StringView("00")) {
            v.Instrucao2 = v.Instrucao1;
            v.Dias2 = v.Dias1;
        }
        v.Instrucao1 = QStringLiteral("09");
        v.Dias1 = D;
    }
    return v;
}

QString TDOZuBancoBRB::GerarRegistroHeader240(int)
{
    throw EDOZuBoleto(QStringLiteral("Remessa CNAB 240 indisponível para o banco BRB (070): o banco usa o layout CNAB 400."));
}

void TDOZuBancoBRB::LerRetorno240(TStringList &)
{
    throw EDOZuBoleto(QStringLiteral("Retorno CNAB 240 indisponível para o banco BRB (070): o banco usa o layout CNAB 400."));
}

void TDOZuBancoBRB::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // Counted before Add, so it holds the lines that come before this record.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoBRB::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Worked out in a local and moved to FValores only when complete, so an exception while
    // building the number leaves the previous values in place.
    TValores v = Instrucoes(ATitulo);
    // Modalities 1 and 2 carry the printed number; a modality that is no number counts as 1.
    bool lOk = false;
    const int lModalidade = Boleto().Cedente().Modalidade().trimmed().toInt(&lOk);
    // An empty modality also fails to parse and takes the first branch, where MontarChaveASBACE
    // throws for it. Modality 3, for one, writes twelve zeros.
    v.NossoNumero = !lOk || lModalidade == 1 || lModalidade == 2 ? MontarCampoNossoNumero(ATitulo) : QString(12, u'0');
    // Has to come before MontarRegistro, so that Valores() already answers for this title while
    // its record is built.
    FValores = std::move(v);
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}
