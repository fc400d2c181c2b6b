/*
 * Produces Banestes' numbers and remittances: two check digits, the ASBACE key used as the
 * barcode's free field, and the CNAB 240 and 400 records. Title methods refresh FValores through
 * PrepararTitulo and hand a context to the layout tables, which supply the record text. In CNAB
 * 240 the header clears the segment counter and the portfolio totals, the titles add to them and
 * the trailer closes the file, so the calls must keep that order. CNAB 400 keeps no such totals
 * here and appends its records straight to the list.
 */
#include "boleto/bancos/DOZuBancoBanestes.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoBanestes.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

// Goes between records, not after the last one of a returned text.
const QString kQuebra = QStringLiteral("\r\n");

// A key's character as a digit; anything else is no key (an account with a dash or letters).
int Algarismo(QChar AChar)
{
    // Compares with ASCII "0" to "9" because QChar::isDigit would also accept digits of other
    // scripts, for which the subtraction below gives no single digit.
    if (AChar < u'0' || AChar > u'9')
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(AChar));
    return AChar.unicode() - u'0';
}

// Módulo 10 with weights 2, 1, 2, ... from the right, a product above 9 less 9.
int DigitoModulo10(const QString &ATexto)
{
    // For "47": 7 * 2 = 14 counts as 5, 4 * 1 = 4, the sum is 9 and the digit is 1.
    int lSoma = 0;
    for (qsizetype i = 0; i < ATexto.size(); ++i) {
        const int p = Algarismo(ATexto.at(ATexto.size() - 1 - i)) * (i % 2 == 0 ? 2 : 1);
        lSoma += p > 9 ? p - 9 : p;
    }
    const int r = lSoma % 10;
    // A remainder of 0 is handled apart, since 10 - 0 would be two digits long.
    return r == 0 ? 0 : 10 - r;
}

// The remainder of the weights 2 to 7 from the right.
int RestoModulo11(const QString &ATexto)
{
    // The weights start again at 2 after the sixth digit. For "123": 3 * 2 + 2 * 3 + 1 * 4 = 16,
    // remainder 5.
    int lSoma = 0;
    for (qsizetype i = 0; i < ATexto.size(); ++i)
        lSoma += Algarismo(ATexto.at(ATexto.size() - 1 - i)) * int(2 + i % 6);
    return lSoma % 11;
}

// The group of a title's portfolio in the batch trailer.
enum class TGrupo { Simples, Caucionada, Desconto };
TGrupo GrupoDaCarteira(const QString &ACarteira)
{
    if (ACarteira == QLatin1StringView("01"))
        return TGrupo::Desconto;
    // "13" is compared as text and 3 as a number, so "3" and "03" fall in the same group. Whatever
    // matches neither test counts as simple.
    if (ACarteira == QLatin1StringView("13") || LerInteiroCnab(ACarteira, 0) == 3)
        return TGrupo::Caucionada;
    return TGrupo::Simples;
}

}  // namespace

TDOZuBancoBanestes::TDOZuBancoBanestes(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 3;
    fpNome = QStringLiteral("Banestes");
    fpNumero = 21;
    // Number and account widths match what the key takes: 8 + 11, one digit of modality and three
    // of bank make its 23-digit base.
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 11;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 40;
    fpCodigosMoraAceitos = QStringLiteral("01239");
}

// --- numbers

// Módulo 11 with weights 2 to 13 from the right over the number, then over the number and
// its first digit.
QString TDOZuBancoBanestes::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The upper weight of 13 has to be set after CalculoPadrao, which restores the standard
    // weights, and on each call, as fpModulo is shared by both passes.
    const auto lDigito = [this](const QString &ADocumento) {
        fpModulo.CalculoPadrao();
        fpModulo.SetMultiplicadorFinal(13);
        fpModulo.SetDocumento(ADocumento);
        fpModulo.Calcular();
        return QString::number(fpModulo.DigitoFinal());
    };
    // The second digit is worked out over the number with the first one appended, so the two
    // cannot be calculated in the other order.
    const QString lDV1 = lDigito(ATitulo.NossoNumero());
    return lDV1 + lDigito(ATitulo.NossoNumero() + lDV1);
}

QString TDOZuBancoBanestes::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoBanestes::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = ATitulo.DOZuBoleto()->Cedente();
    return c.Agencia() + u'/' + c.Conta();
}

QString TDOZuBancoBanestes::CalcularCampoASBACE(const TDOZuTitulo &ATitulo) const
{
    const TDOZuCedente &c = Boleto().Cedente();
    const QString lModalidade = c.Modalidade().isEmpty() ? QStringLiteral("4") : c.Modalidade();
    // Just the bank number is padded, to "021"; number and account must arrive with their full 8
    // and 11 digits for the base to have 23. A character that is not a digit makes the digit
    // functions below throw.
    const QString lBase = ATitulo.NossoNumero().left(8) + c.Conta().trimmed().left(11) + lModalidade +
                          PadLeft(QString::number(fpNumero), 3, u'0');
    int lDV1 = DigitoModulo10(lBase);
    // The first digit is part of what the second one covers. Usually the second is 11 - r, but r =
    // 1 would give 10, which does not fit in one position, hence the adjustment below.
    int r = RestoModulo11(lBase + QString::number(lDV1));
    // A remainder of 10 gives 1 on the first pass; a remainder of 1 moves the first digit on
    // until the second is no longer 1 (ten first digits give ten remainders, so this ends).
    int lDV2 = r == 0 ? 0 : 11 - r;
    // The first digit has weight 2, so raising it by one moves the remainder from 1 to 3 and the
    // second digit becomes 8. When the first digit wraps from 9 to 0 the remainder goes to 5 and
    // the second digit becomes 6.
    if (r == 1) {
        do {
            lDV1 = (lDV1 + 1) % 10;
            r = RestoModulo11(lBase + QString::number(lDV1));
            lDV2 = r == 0 ? 0 : r == 1 ? 1 : 11 - r;
        } while (lDV2 == 1);
    }
    return lBase + QString::number(lDV1) + QString::number(lDV2);
}

QString TDOZuBancoBanestes::ASBACE() const
{
    QStringList lGrupos;
    // A 25-digit key gives six groups of four and a seventh with its last digit.
    for (int i = 0; i < 7; ++i)
        lGrupos << fASBACE.mid(4 * i, 4);
    return lGrupos.join(u' ');
}

QString TDOZuBancoBanestes::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // Stored for ASBACE(); if the calculation throws, the previous title's key stays.
    fASBACE = CalcularCampoASBACE(ATitulo);
    return fASBACE;
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoBanestes::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoBanestes::Ocorrencias().Membro(c); });
}

QString TDOZuBancoBanestes::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoBanestes::Ocorrencias().Codigo(ATipoOcorrencia);
}

QString TDOZuBancoBanestes::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Looks the text up by code, so kinds that share a code also share its text.
    return TabelasBancoBanestes::Ocorrencias().Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoBanestes::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasBancoBanestes::DescricaoMotivo(ATipoOcorrencia, ACodMotivo);
}

QString TDOZuBancoBanestes::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Each layout has its own table of instruction codes, so the result depends on the layout
    // selected at the time of the call.
    return TabelasBancoBanestes::Remessa(Boleto().LayoutRemessa() == c240).Codigo(ATipoOcorrencia);
}

// --- remittances

void TDOZuBancoBanestes::PrepararTitulo(const TDOZuTitulo &ATitulo)
{
    // Overwritten for each title, so the records must be built before the next title is prepared.
    TValores &v = FValores;
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    // Up to eight characters of the number followed by its two check digits, which are worked out
    // over the whole number.
    v.NossoNumero = ATitulo.NossoNumero().left(8) + CalcularDigitoVerificador(ATitulo);
    v.Especie = TabelasBancoBanestes::Especie240(ATitulo.EspecieDoc());
}

QString TDOZuBancoBanestes::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    const QString lTexto = MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderArquivo), c) + kQuebra +
                           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderLote), c);
    // The trailer does not clear these, so this is where a new file starts from zero.
    fSequencialRegistro = 0;
    FGrupos = {};
    return lTexto;
}

QString TDOZuBancoBanestes::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararTitulo(ATitulo);
    const double lValor = ATitulo.ValorDocumento().ToDouble();
    // Adds the title to its portfolio's count and total for the batch trailer; each title enters
    // exactly one group.
    switch (GrupoDaCarteira(ATitulo.Carteira())) {
    case TGrupo::Desconto: ++FGrupos.Desconto; FGrupos.TotalDesconto += lValor; break;
    case TGrupo::Caucionada: ++FGrupos.Caucionada; FGrupos.TotalCaucionada += lValor; break;
    default: ++FGrupos.Simples; FGrupos.TotalSimples += lValor; break;
    }
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    // Numbering continues from the last segment of the previous title.
    c.SegmentosLote = fSequencialRegistro;
    QString lTexto;
    // Room for four records of 240 characters, each with a two-character break: 968 in all, which
    // avoids regrowing the string.
    lTexto.reserve(4 * (240 + 2));
    for (const TTipoRegistroCnab t : {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ,
                                      TTipoRegistroCnab::SegmentoR, TTipoRegistroCnab::SegmentoS}) {
        // The break goes before every segment but the first, so the text does not end in one.
        if (!lTexto.isEmpty())
            lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(t), c, lTexto);
    }
    // Read back from the context, which carries the count through the four segments, and stored
    // once all of them are built.
    fSequencialRegistro = c.SegmentosLote;
    return lTexto;
}

QString TDOZuBancoBanestes::GerarRegistroTrailler240(TStringList &)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // No title is attached: the trailers rest on what the titles left in this object, so they must
    // be built before the next header clears it.
    TContextoBoleto c(*this);
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    return MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerLote), c) + kQuebra +
           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerArquivo), c);
}

void TDOZuBancoBanestes::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // Taken before the record is added, so it counts the lines that precede it; the detail and
    // trailer records below do the same.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoBanestes::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Has to come before the record is built, since the movement code and the number with its
    // digits are worked out here.
    PrepararTitulo(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

void TDOZuBancoBanestes::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}
