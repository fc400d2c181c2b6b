#include "DOZuXmlWriter.h"
#include "TPZ_String.h"

#include "DateUtils.h"
#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "dznAuxiliar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <libxml/tree.h>

namespace {

const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");

// Zero-padded date parts written straight into the text: a number and a justified copy per
// part cost more than the rest of a date field.
void Digitos(QString &S, int V, int ALargura)
{
    if (V < 0 || (ALargura == 2 && V > 99) || (ALargura == 4 && V > 9999)) {
        S += QString::number(V).rightJustified(ALargura, QLatin1Char('0'));
        return;
    }
    char16_t b[4];
    for (int i = ALargura - 1; i >= 0; --i, V /= 10)
        b[i] = char16_t(u'0' + V % 10);
    S.append(reinterpret_cast<const QChar *>(b), ALargura);
}
QString Dois(int V) { QString s; Digitos(s, V, 2); return s; }

int CasasDecimais(TDOZuTipoCampo ATipo)
{
    switch (ATipo) {
    case tcDe2: return 2;
    case tcDe3: return 3;
    case tcDe4: return 4;
    case tcDe5: return 5;
    case tcDe6: return 6;
    case tcDe7: return 7;
    case tcDe8: return 8;
    case tcDe10: return 10;
    default: return 0;
    }
}

// FloatToDecimal(r, v, 15, casas) for 0 and 1 <= v < 1e15, in integers: the 18 significant
// digits of the stored double (rounded half to even, as the general path's conversion does),
// then rounding half up at the requested decimal within 15 digits. The general conversion
// costs more than all the rest of a numeric field.
bool DecimalExato(double v, int casas, TFloatRec &r)
{
    r = TFloatRec();
    if (v == 0 && !std::signbit(v))
        return true;
    if (!(v >= 1.0 && v < 1e15))
        return false;
    static constexpr double kPot[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    static constexpr quint64 kPotInt[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
                                          100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL,
                                          1000000000000ULL, 10000000000000ULL, 100000000000000ULL,
                                          1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
                                          1000000000000000000ULL};
    int e = 0;   // v < 10^(e+1), exactly: these powers are exact doubles
    while (e < 14 && v >= kPot[e + 1])
        ++e;
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const quint64 m = (bits & ((quint64(1) << 52) - 1)) | (quint64(1) << 52);
    const int s = 1075 - int((bits >> 52) & 0x7ff);      // v = m / 2^s, 3 <= s <= 52 here
    using u128 = unsigned __int128;
    const u128 n = u128(m) * kPotInt[17 - e];             // v * 10^(17-e) * 2^s, below 2^110
    u128 d = n >> s;
    const u128 resto = n - (d << s);
    const u128 metade = u128(1) << (s - 1);
    if (resto > metade || (resto == metade && (d & 1)))
        ++d;
    int expoente = e + 1;
    if (d == u128(kPotInt[18])) {
        d = kPotInt[17];
        ++expoente;
    }
    char dig[20];
    std::to_chars(dig, dig + sizeof dig, quint64(d));   // exactly 18 digits
    // As the general path rounds the 18 digits: half up at min(15, exponent + decimals).
    const int k = std::min(15, expoente + casas);
    r.Exponent = expoente;
    std::memcpy(r.Digits, dig, size_t(k));
    r.Count = k;
    if (dig[k] >= '5') {
        int j = k - 1;
        while (j >= 0 && r.Digits[j] == '9')
            r.Digits[j--] = '0';
        if (j >= 0) {
            ++r.Digits[j];
        } else {
            r.Digits[0] = '1';
            r.Count = 1;
            ++r.Exponent;
        }
    }
    while (r.Count > 0 && r.Digits[r.Count - 1] == '0')
        --r.Count;
    r.Digits[r.Count] = 0;
    if (r.Count == 0)
        r.Exponent = 0;
    return true;
}

} // namespace

namespace {

char16_t Unidade(QStringView v, qsizetype i) { return v[i].unicode(); }
char16_t Unidade(QLatin1String v, qsizetype i) { return static_cast<unsigned char>(v[i].toLatin1()); }
char16_t Unidade(QUtf8StringView v, qsizetype i) { return static_cast<unsigned char>(v[i]); }

QByteArray Utf8De(QStringView v) { return v.toUtf8(); }
QByteArray Utf8De(QLatin1String v) { return QString(v).toUtf8(); }
QByteArray Utf8De(QUtf8StringView v) { return QString::fromUtf8(v).toUtf8(); }

// Trim (blanks and control characters off both ends) of a view, without a copy. In UTF-8
// every byte up to the blank is a character of its own, so bytes may be compared.
QAnyStringView TrimVista(QAnyStringView s)
{
    return s.visit([](auto v) -> QAnyStringView {
        qsizetype i = 0, j = v.size();
        while (i < j && Unidade(v, i) <= 32)
            ++i;
        while (j > i && Unidade(v, j - 1) <= 32)
            --j;
        return v.sliced(i, j - i);
    });
}

} // namespace

// UTF-8 of a short ASCII name or value on the stack, through toUtf8 otherwise: several per
// field, and a heap buffer each showed in the profile. Tags come as Latin-1 literals.
class TUtf8Curto {
public:
    explicit TUtf8Curto(QAnyStringView ATexto)
    {
        if (ATexto.visit([this](auto v) { return Local(v); }))
            return;
        FHeap = ATexto.visit([](auto v) { return Utf8De(v); });
        FDados = FHeap.constData();
        FTamanho = int(FHeap.size());
    }
    TUtf8Curto(const TUtf8Curto &) = delete;
    TUtf8Curto &operator=(const TUtf8Curto &) = delete;
    const xmlChar *X() const { return reinterpret_cast<const xmlChar *>(FDados); }
    int Tamanho() const { return FTamanho; }
    bool Vazio() const { return FTamanho == 0; }

private:
    template <class V>
    bool Local(V AVista)
    {
        const qsizetype n = AVista.size();
        if (n >= qsizetype(sizeof(FLocal)))
            return false;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = Unidade(AVista, i);
            if (c == 0 || c >= 0x80)
                return false;
            FLocal[i] = char(c);
        }
        FLocal[n] = 0;
        FDados = FLocal;
        FTamanho = int(n);
        return true;
    }

    char FLocal[256];
    QByteArray FHeap;
    const char *FDados = nullptr;
    int FTamanho = 0;
};

QString FormatarDecimaisFixos(double AValor, int ACasas, QChar ASeparador)
{
    // Non-negative finite values of ordinary size only: signs, huge values and oddities keep
    // going through FormatFloat, whose rounding this shares (FloatToDecimal, 15 digits).
    const auto geral = [&] {
        TFormatSettings fs = TFormatSettings::Invariant();
        fs.DecimalSeparator = ASeparador;
        return FormatFloat(ACasas <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(ACasas, QLatin1Char('0')),
                           AValor, fs);
    };
    if (!(AValor >= 0) || std::signbit(AValor) || ACasas < 0 || ACasas > 18)
        return geral();
    TFloatRec r;
    if (!DecimalExato(AValor, ACasas, r))
        FloatToDecimal(r, AValor, 15, ACasas);
    if (r.Kind != TFloatRec::Finite || r.Exponent > 18 || r.Negative)
        return geral();
    const auto digito = [&r](int i) -> char16_t { return (i >= 0 && i < r.Count) ? char16_t(r.Digits[i]) : u'0'; };
    char16_t b[48];
    int n = 0;
    if (r.Exponent <= 0)
        b[n++] = u'0';
    else
        for (int i = 0; i < r.Exponent; ++i)
            b[n++] = digito(i);
    if (ACasas > 0) {
        b[n++] = ASeparador.unicode();
        for (int k = 0; k < ACasas; ++k)
            b[n++] = digito(r.Exponent + k);
    }
    return QString(reinterpret_cast<const QChar *>(b), n);
}

TDOZuXmlWriter::TDOZuXmlWriter() : FDocument(std::make_unique<TDOZuXmlDocument>())
{
    FDocument->SetSaveOptions(TSaveOptions{2, 4});
}

TDOZuXmlWriter::~TDOZuXmlWriter() = default;

TDOZuXmlWriterOptions *TDOZuXmlWriter::Opcoes()
{
    if (!FOpcoes)
        FOpcoes.reset(CreateOptions());
    return FOpcoes.get();
}

TDOZuXmlNode *TDOZuXmlWriter::CreateElement(const QString &AName, const QString &ANamespace, const QString &APrefix)
{
    const QString nome = FPrefixoPadrao.isEmpty() ? AName : FPrefixoPadrao + QLatin1Char(':') + AName;
    return FDocument->CreateElement(nome, ANamespace, APrefix);
}

TDOZuXmlNode *TDOZuXmlWriter::AddNode(TDOZuTipoCampo Tipo, const QString &ID, const QString &TAG, int Min, int Max,
                                      int Ocorrencia, const Variant &Valor, const QString &Descricao, bool ParseTexto,
                                      const QString &Atributo)
{
    _xmlNode *no = GerarNo(Tipo, ID, TAG, Min, Max, Ocorrencia, Valor, Descricao, ParseTexto, Atributo);
    if (no == nullptr)
        return nullptr;
    try {
        return new TDOZuXmlNode(FDocument.get(), no);
    } catch (...) {
        xmlFreeNode(no);
        throw;
    }
}

void TDOZuXmlWriter::AddNodeEm(TDOZuXmlNode *APai, TDOZuTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min,
                               int Max, int Ocorrencia, const Variant &Valor, const QString &Descricao, bool ParseTexto,
                               const QString &Atributo)
{
    _xmlNode *no = GerarNo(Tipo, ID, TAG, Min, Max, Ocorrencia, Valor, Descricao, ParseTexto, Atributo);
    if (no == nullptr)
        return;
    if (APai == nullptr) {
        xmlFreeNode(no);
        return;
    }
    APai->AnexarXml(no);
}

_xmlNode *TDOZuXmlWriter::GerarNo(TDOZuTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min, int Max,
                                  int Ocorrencia, const Variant &Valor, const QString &Descricao, bool ParseTexto,
                                  const QString &Atributo)
{
    if (Ocorrencia < 0)
        return nullptr;
    TDOZuXmlWriterOptions *op = Opcoes();
    // The tag becomes a QString only for an alert.
    const QAnyStringView tag = TrimVista(TAG);

    QString texto;
    bool vazio = false;
    switch (Tipo) {
    case tcStr:
        texto = Trim(VarToStr(Valor));
        vazio = texto.isEmpty();
        break;
    case tcStrOrig:
        texto = VarToStr(Valor);
        vazio = texto.isEmpty();
        break;
    case tcNumStr:
        texto = Trim(VarToStr(Valor));
        vazio = texto.isEmpty();
        texto = texto.rightJustified(Min, QLatin1Char('0'));
        break;
    case tcInt:
    case tcInt64:
        try {
            texto = Tipo == tcInt ? IntToStr(Valor.AsInteger()) : IntToStr(Valor.AsInt64());
        } catch (const Exception &) {
            texto = QStringLiteral("0");
        }
        vazio = texto == QLatin1String("0") && Ocorrencia == 0;
        texto = texto.rightJustified(Min, QLatin1Char('0'));
        break;
    case tcEsp:
        texto = Trim(VarToStr(Valor));
        vazio = texto.isEmpty();
        if (!TextoSoDigitos(texto))
            RegistrarAlerta(TrimVista(ID).toString(), tag.toString(), Descricao, kConteudoInvalido);
        break;
    case tcDat:
    case tcDatCFe:
    case tcDatHor:
    case tcDatVcto: {
        const TDateTime dt = VarToDateTime(Valor);
        int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
        DecodeDateTime(dt, a, m, d, h, n, s, ms);
        texto.reserve(19);
        if (Tipo == tcDatVcto) {
            Digitos(texto, d, 2);
            texto += QLatin1Char('/');
            Digitos(texto, m, 2);
            texto += QLatin1Char('/');
            Digitos(texto, a, 4);
        } else {
            const bool separar = Tipo != tcDatCFe;
            Digitos(texto, a, 4);
            if (separar)
                texto += QLatin1Char('-');
            Digitos(texto, m, 2);
            if (separar)
                texto += QLatin1Char('-');
            Digitos(texto, d, 2);
            if (Tipo == tcDatHor) {
                texto += QLatin1Char('T');
                Digitos(texto, h, 2);
                texto += QLatin1Char(':');
                Digitos(texto, n, 2);
                texto += QLatin1Char(':');
                Digitos(texto, s, 2);
            }
        }
        vazio = DateOf(dt) == 0;
        break;
    }
    case tcHor:
    case tcHorCFe: {
        int h = 0, n = 0, s = 0, ms = 0;
        DecodeTime(VarToDateTime(Valor), h, n, s, ms);
        texto = Tipo == tcHor ? Dois(h) + QLatin1Char(':') + Dois(n) + QLatin1Char(':') + Dois(s) : Dois(h) + Dois(n) + Dois(s);
        vazio = h == 0 && n == 0 && s == 0;
        break;
    }
    case tcDe2: case tcDe3: case tcDe4: case tcDe5: case tcDe6: case tcDe7: case tcDe8: case tcDe10: {
        const int casas = CasasDecimais(Tipo);
        if (!op->SuprimirDecimais) {
            ++Min;
            ++Max;
        }
        double v = 0;
        bool convertido = true;
        try {
            v = Valor.AsDouble();
        } catch (const Exception &) {
            convertido = false;
        }
        if (!convertido) {
            v = 0;
            texto = QStringLiteral("0.00");
        } else if (op->SuprimirDecimais && Frac(v) == 0) {
            texto = IntToStr(Round(v));
        } else {
            texto = FormatarDecimaisFixos(v, casas, op->DecimalChar);
        }
        vazio = v == 0 && Ocorrencia == 0;
        texto = texto.rightJustified(Min, QLatin1Char('0'));
        break;
    }
    case tcBool: {
        bool b = false;
        try {
            b = Valor.AsBoolean();
        } catch (const Exception &) {
            b = false;
        }
        texto = b ? QStringLiteral("true") : QStringLiteral("false");
        vazio = false;
        break;
    }
    default:   // tcDe1, tcDatHorCFe, tcDatUSA, tcBoolStr, tcDatBol: no DOM form
        texto.clear();
        vazio = false;
        break;
    }

    QString alerta;
    if (Ocorrencia == 1 && vazio && Min > 0)
        alerta = kNenhumValor;
    if (alerta.isEmpty() && texto.size() < Min && texto.size() > 1)
        alerta = QStringLiteral("Tamanho menor que o mínimo permitido");
    if (texto.size() > Max)
        alerta = QStringLiteral("Tamanho maior que o máximo permitido");
    if (!alerta.isEmpty() && alerta != kNenhumValor && !vazio)
        alerta += QStringLiteral(" [") + VarToStr(Valor) + QLatin1Char(']');
    if (!alerta.isEmpty())   // the ID is trimmed only for the few fields that raise one
        RegistrarAlerta(TrimVista(ID).toString(), tag.toString(), Descricao, alerta);

    if (op->SomenteValidar)
        return nullptr;
    if (Ocorrencia == 1 && vazio)
        return NovoElemento(tag);
    if (Ocorrencia == 1 || !vazio) {
        xmlNodePtr no = NovoElemento(tag);
        try {
            Conteudo(no, ParseTexto ? TratarConteudoTexto(op->RetirarEspacos, texto, op->RetirarAcentos, true, op->QuebraLinha)
                                    : texto);
            if (!Atributo.isEmpty()) {
                const QString atributo = Trim(Atributo);
                if (!atributo.isEmpty()) {
                    const qsizetype p = atributo.indexOf(QLatin1Char('='));
                    const TUtf8Curto nome(p < 0 ? Trim(atributo) : Trim(atributo.left(p)));
                    const TUtf8Curto valor(p < 0 ? QString() : Trim(atributo.mid(p + 1)));
                    if (nome.Vazio() || xmlSetProp(no, nome.X(), valor.X()) == nullptr)
                        throw EDOZuXmlException(QStringLiteral("Erro ao adicionar atributo"));
                }
            }
        } catch (...) {
            xmlFreeNode(no);
            throw;
        }
        return no;
    }
    return nullptr;
}

// An element of the writer's document as CreateElement makes it, without the wrapper.
_xmlNode *TDOZuXmlWriter::NovoElemento(QAnyStringView ATag)
{
    const TUtf8Curto nome = FPrefixoPadrao.isEmpty() ? TUtf8Curto(ATag)
                                                     : TUtf8Curto(FPrefixoPadrao + QLatin1Char(':') + ATag.toString());
    xmlNodePtr no = xmlNewDocNode(FDocument->XmlDoc(), nullptr, nome.X(), nullptr);
    if (no == nullptr)
        throw EDOZuXmlException(QStringLiteral("Erro ao criar o elemento ") + ATag.toString());
    return no;
}

// What SetContent does with a value: a "<![CDATA[...]]>" value becomes a CDATA section of
// what lies between the marks, anything else a text node.
void TDOZuXmlWriter::Conteudo(_xmlNode *ANo, const QString &AValor)
{
    static const QString kInicio = QStringLiteral("<![CDATA[");
    const qsizetype i = AValor.indexOf(kInicio);
    if (i >= 0) {
        const qsizetype ini = i + kInicio.size();
        const qsizetype f = AValor.indexOf(QLatin1String("]]>"), ini);
        const QByteArray dados = f < 0 ? QByteArray() : QStringView(AValor).mid(ini, f - ini).toUtf8();
        xmlNodePtr c = xmlNewCDataBlock(FDocument->XmlDoc(), reinterpret_cast<const xmlChar *>(dados.constData()),
                                        int(dados.size()));
        if (c == nullptr || xmlAddChild(ANo, c) == nullptr)
            throw EDOZuXmlException(QStringLiteral("Erro ao adicionar CDATA"));
        return;
    }
    if (AValor.isEmpty())
        return;
    const TUtf8Curto v(AValor);
    xmlNodeAddContentLen(ANo, v.X(), v.Tamanho());
}

TDOZuXmlNode *TDOZuXmlWriter::AddElementoCNPJCPF(const QString &IDCNPJ, const QString &IDCPF, const QString &Valor,
                                                 bool Obrigatorio, bool PreencherZeros)
{
    QString texto = TPZ_String::GetNumbersAndLetters(Trim(Valor));
    int n = int(texto.size());
    TDOZuXmlNode *no = nullptr;
    if (n >= 1 && n <= 11) {
        if (PreencherZeros && n != 11) {
            texto = texto.rightJustified(11, QLatin1Char('0')).left(11);
            n = 11;
        }
        no = AddNode(tcStr, IDCPF, QStringLiteral("CPF"), 0, 11, Obrigatorio ? 1 : 0, texto, QString(), true);
        if (!CPFValidoAux(texto))
            RegistrarAlerta(IDCPF, QStringLiteral("CPF"), QStringLiteral("CPF"), kConteudoInvalido);
    } else {
        if (PreencherZeros && (Obrigatorio || n > 0) && n != 14) {
            texto = texto.rightJustified(14, QLatin1Char('0')).left(14);
            n = 14;
        }
        no = AddNode(tcStr, IDCNPJ, QStringLiteral("CNPJ"), 0, 14, Obrigatorio ? 1 : 0, texto, QString(), true);
        if (n > 0 && !CNPJValidoAux(texto))
            RegistrarAlerta(IDCNPJ, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), kConteudoInvalido);
    }
    if (n != 0 && n != 11 && n != 14)
        RegistrarAlerta(IDCNPJ + QLatin1Char('-') + IDCPF, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"),
                        kConteudoInvalido);
    return no;
}

TDOZuXmlNode *TDOZuXmlWriter::AddElementoCNPJ(const QString &ID, const QString &Valor, int CodigoPais, bool Obrigatorio)
{
    if (CodigoPais == 1058) {
        const QString texto = TPZ_String::GetNumbersAndLetters(Trim(Valor)).toUpper();
        TDOZuXmlNode *no =
            AddNode(tcStr, ID, QStringLiteral("CNPJ"), 14, 14, Obrigatorio ? 1 : 0, texto, QStringLiteral("CNPJ(MF)"), true);
        if (!CNPJValidoAux(texto))
            RegistrarAlerta(ID, QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), kConteudoInvalido);
        return no;
    }
    return AddNode(tcStr, ID, QStringLiteral("CNPJ"), 0, 0, 1, QString(), QString(), true);
}

void TDOZuXmlWriter::RegistrarAlerta(const QString &ID, const QString &TAG, const QString &Descricao, const QString &Alerta)
{
    if (Trim(Alerta).isEmpty())
        return;
    QString linha = Opcoes()->FormatoAlerta;
    linha.replace(QLatin1String("%TAG%"), TAG);
    linha.replace(QLatin1String("%ID%"), ID);
    linha.replace(QLatin1String("%MSG%"), Alerta);
    linha.replace(QLatin1String("%DESCRICAO%"), Trim(Descricao));
    FListaDeAlertas.append(linha);
}

TDOZuXmlNode *TDOZuXmlWriter::GerarSignature(const DOZuXmlBase::TSignature &Signature)
{
    using namespace DOZuXmlDSig;
    const QString alg = QStringLiteral("Algorithm");
    TDOZuXmlNode *sig = FDocument->CreateElement(QStringLiteral("Signature"), QLatin1String(kNamespace));
    try {
        TDOZuXmlNode *signedInfo = sig->AddChild(QStringLiteral("SignedInfo"));
        sig->AddChild(QStringLiteral("SignatureValue"))->SetContent(Signature.SignatureValue);
        TDOZuXmlNode *keyInfo = sig->AddChild(QStringLiteral("KeyInfo"));

        signedInfo->AddChild(QStringLiteral("CanonicalizationMethod"))->SetAttribute(alg, QLatin1String(kC14N));
        signedInfo->AddChild(QStringLiteral("SignatureMethod"))->SetAttribute(alg, QLatin1String(kRsaSha1));
        TDOZuXmlNode *reference = signedInfo->AddChild(QStringLiteral("Reference"));
        reference->SetAttribute(QStringLiteral("URI"), Signature.URI);

        TDOZuXmlNode *transforms = reference->AddChild(QStringLiteral("Transforms"));
        transforms->AddChild(QStringLiteral("Transform"))->SetAttribute(alg, QLatin1String(kEnveloped));
        transforms->AddChild(QStringLiteral("Transform"))->SetAttribute(alg, QLatin1String(kC14N));
        reference->AddChild(QStringLiteral("DigestMethod"))->SetAttribute(alg, QLatin1String(kSha1));
        reference->AddChild(QStringLiteral("DigestValue"))->SetContent(Signature.DigestValue);

        keyInfo->AddChild(QStringLiteral("X509Data"))->AddChild(QStringLiteral("X509Certificate"))->SetContent(Signature.X509Certificate);
    } catch (...) {
        delete sig;
        throw;
    }
    return sig;
}
