/*
 * Builds the 44-character access key of fiscal documents and takes it apart again.
 * MontarChaveAcesso joins fixed-width fields into 43 characters and appends a check digit;
 * ValidarChaveAcesso recomputes that digit and then checks state, period and issuer. The readers
 * first pass their text through DigitosDaChave, which drops a prefix such as "NFe", and then cut
 * fields by position, counted from 1. Reading twice is harmless, since a key already stripped
 * starts with two digits and comes back unchanged. The position of some fields depends on the
 * model, so the model at 21-22 is read first.
 */
#include "DOZuChaveAcesso.h"
#include "DOZuDocumentoChave.h"
#include "DOZuValidadorCampos.h"
#include "Exception.h"
#include "StrUtils.h"
#include "TDOZuValidador.h"
#include <QRandomGenerator>
#include <algorithm>

namespace {

// Codes the tax authorities refuse, compared as integers: repeated digits and runs.
constexpr int kProibidos8[] = {
    0, 11111111, 22222222, 33333333, 44444444, 55555555, 66666666, 77777777, 88888888, 99999999,
    12345678, 23456789, 34567890, 45678901, 56789012, 67890123, 78901234, 89012345, 90123456, 1234567,
};
// As integers the codes lose their leading zero: 123456 stands for the run 0123456, just as
// 1234567 does for 01234567 in the eight-digit table.
constexpr int kProibidos7[] = {
    0, 1111111, 2222222, 3333333, 4444444, 5555555, 6666666, 7777777, 8888888, 9999999,
    1234567, 2345678, 3456789, 4567890, 5678901, 6789012, 7890123, 8901234, 9012345, 123456,
};

// Decimal text padded with '0' on the left to AWidth, or cut to its leftmost AWidth digits.
QString Ajustar(const QString &ATexto, int AWidth)
{
    // Width 9 turns 123 into 000000123 and cuts 1234567890 to 123456789.
    return ATexto.size() >= AWidth ? ATexto.left(AWidth) : ATexto.rightJustified(AWidth, QLatin1Char('0'));
}

QString Ajustar(long long AValor, int AWidth) { return Ajustar(QString::number(AValor), AWidth); }

// Integer of a field, 0 when it is not a number.
int Campo(const QString &AChave, int APosicao, int ATamanho)
{
    bool Ok = false;
    const int Valor = Copy(AChave, APosicao, ATamanho).toInt(&Ok, 10);
    return Ok ? Valor : 0;
}

bool EhModelo59(const QString &AChave) { return Copy(AChave, 21, 2) == QLatin1StringView("59"); }

} // namespace

int GerarCodigoNumerico(int ANumero, int AWidth)
{
    // The draw stops at width nines, so the code always fits its field.
    long long Limite = 1;
    for (int i = 0; i < AWidth; ++i)
        Limite *= 10;
    // For width 8 the draw runs from 0 to 99999998 and is repeated until the code is neither the
    // document number nor forbidden.
    int Codigo = 0;
    do {
        Codigo = static_cast<int>(QRandomGenerator::global()->bounded(static_cast<qint64>(Limite - 1)));
    } while (!CodigoNumericoValido(Codigo, ANumero, AWidth));
    return Codigo;
}

bool CodigoNumericoValido(int ACodigo, int ANumero, int AWidth)
{
    if (ACodigo == ANumero)
        return false;
    const auto Proibido = [ACodigo](const auto &ATabela) {
        return std::find(std::begin(ATabela), std::end(ATabela), ACodigo) != std::end(ATabela);
    };
    // Any width other than 7 is checked against the eight-digit table.
    return AWidth == 7 ? !Proibido(kProibidos7) : !Proibido(kProibidos8);
}

QString MontarChaveAcesso(int AcUF, TDateTime ADataEmissao, const QString &ACNPJCPF, int ASerie,
                          int ANumero, int AtpEmi, int ACodigo, int AModelo, int ADigitoExtra)
{
    // Both -1 and 0 lead to a random code, while a value below -1 becomes a field of zeros without
    // a draw.
    int Codigo = ACodigo == -1 ? 0 : ACodigo;
    if (Codigo == 0)
        Codigo = GerarCodigoNumerico(ANumero, 8);
    if (Codigo < -1)
        Codigo = 0;

    QString Documento;
    for (const QChar C : ACNPJCPF)
        if (C.isDigit() && C.unicode() < 128)
            Documento += C;
        else if ((C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z'))
            // Lower case would weigh differently here than when the key is validated.
            Documento += C.toUpper();

    // Widths are 2 for the state, 4 for year and month, 14 for the issuer, 2 for the model, 3 for
    // the series, 9 for the number and 1 for the issue type: 35 characters. The eight that follow,
    // code with or without extra digit, make 43. An 11-digit CPF gets three zeros in front.
    QString Chave = Ajustar(AcUF, 2) + FormatDateTime(QStringLiteral("yymm"), ADataEmissao)
                    + Ajustar(Documento, 14) + Ajustar(AModelo, 2) + Ajustar(ASerie, 3)
                    + Ajustar(ANumero, 9) + Ajustar(AtpEmi, 1);
    if (ADigitoExtra == -1)
        Chave += Ajustar(Codigo, 8);
    else
        Chave += Ajustar(ADigitoExtra, 1) + Ajustar(Codigo, 7);
    return Chave + DigitoModulo11(Chave, 2, 9);
}

bool CalcularDigitoChave(const QString &AChave43, int &ADigito)
{
    // The weights run 2 to 9 from right to left and start over, one for each of the 43 positions.
    static constexpr char kPesos[] = "4329876543298765432987654329876543298765432";
    if (AChave43.size() != 43)
        return false;
    long long Soma = 0;
    for (int i = 0; i < 43; ++i) {
        QChar C = AChave43.at(i);
        if (C >= u'a' && C <= u'z')
            C = C.toUpper();
        // A letter counts as its character code minus that of '0', so 'A' weighs in as 17; digits
        // keep their own value.
        Soma += static_cast<long long>(C.unicode() - u'0') * (kPesos[i] - '0');
    }
    // A character below '0' counts as negative, and the added 11 keeps the remainder between 0 and
    // 10.
    const int Resto = static_cast<int>(((Soma % 11) + 11) % 11);
    // Remainder 3 gives digit 8; remainders 0 and 1 would give 11 and 10, which do not fit one
    // digit, so they give 0.
    ADigito = Resto < 2 ? 0 : 11 - Resto;
    return true;
}

bool ValidarChaveAcesso(const QString &AChave)
{
    // Whatever is raised along the way counts as an invalid key, so callers get a plain true or
    // false.
    try {
        const QString Chave = DigitosDaChave(AChave);
        if (Chave.size() != 44)
            return false;
        int Digito = 0;
        if (!CalcularDigitoChave(Chave.left(43), Digito) || QString::number(Digito) != Chave.right(1))
            return false;
        if (!ValidarCodigoUFIBGE(Campo(Chave, 1, 2)) || !ValidarPeriodoAAMM(Chave.mid(2, 4)))
            return false;
        const QString Documento = ChaveAcessoCNPJCPF(Chave);
        return Documento.size() == 11 ? CPFValidoChave(Documento) : CNPJValidoChave(Documento);
    } catch (...) {
        return false;
    }
}

QString DigitosDaChave(const QString &AChave)
{
    for (qsizetype i = 0; i + 1 < AChave.size(); ++i) {
        const QChar A = AChave.at(i), B = AChave.at(i + 1);
        // One digit alone does not start the key: "A1B23" yields "23".
        if (A >= u'0' && A <= u'9' && B >= u'0' && B <= u'9')
            return AChave.mid(i);
    }
    return QString();
}

int ChaveAcessoCodigoUF(const QString &AChave) { return Campo(DigitosDaChave(AChave), 1, 2); }

QString ChaveAcessoModelo(const QString &AChave) { return Copy(DigitosDaChave(AChave), 21, 2); }

QString ChaveAcessoCNPJCPF(const QString &AChave)
{
    const QString Chave = DigitosDaChave(AChave);
    const int Modelo = Campo(Chave, 21, 2);
    const int TipoEmissao = Campo(Chave, 35, 1);
    const int Serie = ChaveAcessoSerie(Chave);
    const int Digito30 = Campo(Chave, 30, 1);

    bool EhCPF = false;
    if (Modelo == 55 || Modelo == 65)
        EhCPF = TipoEmissao == 3 ? Digito30 == 2 : (Serie >= 910 && Serie <= 969);
    else if (Modelo == 57)
        EhCPF = TipoEmissao == 3;
    else if (Modelo == 58)
        EhCPF = Serie >= 920 && Serie <= 969;
    // The CPF sits behind the three padding zeros of the 14-character field at 7-20, so its 11
    // digits start at 10.
    return EhCPF ? Copy(Chave, 10, 11) : Copy(Chave, 7, 14);
}

int ChaveAcessoSerie(const QString &AChave)
{
    const QString Chave = DigitosDaChave(AChave);
    // Model 59 has nine positions for the series and six for the number, where the others have
    // three and nine.
    return EhModelo59(Chave) ? Campo(Chave, 23, 9) : Campo(Chave, 23, 3);
}

int ChaveAcessoNumero(const QString &AChave)
{
    const QString Chave = DigitosDaChave(AChave);
    return EhModelo59(Chave) ? Campo(Chave, 32, 6) : Campo(Chave, 26, 9);
}

int ChaveAcessoTipoEmissao(const QString &AChave)
{
    const QString Chave = DigitosDaChave(AChave);
    return EhModelo59(Chave) ? 0 : Campo(Chave, 35, 1);
}

int ChaveAcessoCodigoNumerico(const QString &AChave)
{
    const QString Chave = DigitosDaChave(AChave);
    const QString TextoModelo = Copy(Chave, 21, 2);
    bool Ok = false;
    const int Modelo = TextoModelo.toInt(&Ok, 10);
    // Campo would quietly turn an unreadable model into 0 and pick the general layout, so the
    // conversion is checked here.
    if (!Ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(TextoModelo));
    // In these models position 36 holds the extra digit, and the code is the seven digits at
    // 37-43.
    if (Modelo == 62 || Modelo == 66 || Modelo == 99)
        return Campo(Chave, 37, 7);
    if (Modelo == 59)
        return Campo(Chave, 38, 6);
    return Campo(Chave, 36, 8);
}

int ChaveAcessoDigito(const QString &AChave)
{
    const QString Chave = DigitosDaChave(AChave);
    return Campo(Chave, Chave.size(), 1);
}

QString FormatarChaveAcesso(const QString &AChave)
{
    const QString Chave = DigitosDaChave(AChave);
    QStringList Grupos;
    // A full key gives 11 groups; with a length that is not a multiple of four the last group is
    // shorter.
    for (qsizetype i = 0; i < Chave.size(); i += 4)
        Grupos << Chave.mid(i, 4);
    return Grupos.join(QLatin1Char(' '));
}

QString FormatarNumeroDocumento(const QString &ANumero)
{
    const QString Numero = Ajustar(Trim(ANumero), 9);
    return Numero.left(3) + QLatin1Char('.') + Numero.mid(3, 3) + QLatin1Char('.') + Numero.mid(6, 3);
}
