#include "DOZuXmlWriter.h"

#include "DateUtils.h"
#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "dznAuxiliar.h"

namespace {

const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");

QString PreencherZerosEsquerda(const QString &S, int ATamanho)
{
    return S.size() < ATamanho ? S.rightJustified(ATamanho, QLatin1Char('0')) : S;
}

QString LetrasEDigitos(const QString &S)
{
    QString r;
    r.reserve(S.size());
    for (QChar c : S)
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            r.append(c);
    return r;
}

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

} // namespace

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
    if (Ocorrencia < 0)
        return nullptr;
    TDOZuXmlWriterOptions *op = Opcoes();
    const QString id = Trim(ID);
    const QString tag = Trim(TAG);
    const QString atributo = Trim(Atributo);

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
        texto = PreencherZerosEsquerda(texto, Min);
        break;
    case tcInt:
    case tcInt64:
        try {
            texto = Tipo == tcInt ? IntToStr(Valor.AsInteger()) : IntToStr(Valor.AsInt64());
        } catch (const Exception &) {
            texto = QStringLiteral("0");
        }
        vazio = texto == QLatin1String("0") && Ocorrencia == 0;
        texto = PreencherZerosEsquerda(texto, Min);
        break;
    case tcEsp:
        texto = Trim(VarToStr(Valor));
        vazio = texto.isEmpty();
        if (!TextoSoDigitos(texto))
            RegistrarAlerta(id, tag, Descricao, kConteudoInvalido);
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
            // Built once per thread: copying the settings costs more than the formatting.
            static thread_local TFormatSettings fs = TFormatSettings::Invariant();
            fs.DecimalSeparator = op->DecimalChar;
            static const QString kMascaras[] = {QString(), QString(), QStringLiteral("0.00"), QStringLiteral("0.000"),
                                                QStringLiteral("0.0000"), QStringLiteral("0.00000"), QStringLiteral("0.000000"),
                                                QStringLiteral("0.0000000"), QStringLiteral("0.00000000"), QString(),
                                                QStringLiteral("0.0000000000")};
            texto = FormatFloat(kMascaras[casas], v, fs);
        }
        vazio = v == 0 && Ocorrencia == 0;
        texto = PreencherZerosEsquerda(texto, Min);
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
    RegistrarAlerta(id, tag, Descricao, alerta);

    if (op->SomenteValidar)
        return nullptr;
    if (Ocorrencia == 1 && vazio)
        return CreateElement(tag);
    if (Ocorrencia == 1 || !vazio) {
        TDOZuXmlNode *no = CreateElement(tag);
        try {
            no->SetContent(ParseTexto ? TratarConteudoTexto(op->RetirarEspacos, texto, op->RetirarAcentos, true, op->QuebraLinha)
                                      : texto);
            if (!atributo.isEmpty()) {
                const qsizetype p = atributo.indexOf(QLatin1Char('='));
                if (p < 0)
                    no->SetAttribute(Trim(atributo), QString());
                else
                    no->SetAttribute(Trim(atributo.left(p)), Trim(atributo.mid(p + 1)));
            }
        } catch (...) {
            delete no;
            throw;
        }
        return no;
    }
    return nullptr;
}

TDOZuXmlNode *TDOZuXmlWriter::AddElementoCNPJCPF(const QString &IDCNPJ, const QString &IDCPF, const QString &Valor,
                                                 bool Obrigatorio, bool PreencherZeros)
{
    QString texto = LetrasEDigitos(Trim(Valor));
    int n = int(texto.size());
    TDOZuXmlNode *no = nullptr;
    if (n >= 1 && n <= 11) {
        if (PreencherZeros && n != 11) {
            texto = PreencherZerosEsquerda(texto, 11).left(11);
            n = 11;
        }
        no = AddNode(tcStr, IDCPF, QStringLiteral("CPF"), 0, 11, Obrigatorio ? 1 : 0, texto, QString(), true);
        if (!CPFValidoAux(texto))
            RegistrarAlerta(IDCPF, QStringLiteral("CPF"), QStringLiteral("CPF"), kConteudoInvalido);
    } else {
        if (PreencherZeros && (Obrigatorio || n > 0) && n != 14) {
            texto = PreencherZerosEsquerda(texto, 14).left(14);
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
        const QString texto = LetrasEDigitos(Trim(Valor)).toUpper();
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
