/*
 * Keeps an INI file as a list of raw text lines and classifies those lines again for each lookup,
 * so there is no parsed index to hold in step with the text. TIniConteudo decodes bytes into
 * lines, finds a section's range and then a key within it, and joins and encodes the lines again.
 * TCustomIniFile converts typed values to strings and back on top of the virtual ReadString and
 * WriteString. TIniFile loads the file for each call and saves after a change, while TMemIniFile
 * loads once in its constructor and writes only in UpdateFile.
 */
#include "TIniFile.h"

#include "StrUtils.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "Windows1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include "enums/TNumericoFiltro.h"

namespace {

// What one line means once trimmed. Nome is filled for sections and keys, Valor only for keys with
// a '='. Quotes are still on Valor at this point; Ler strips them.
struct TLinha {
    enum TTipo { Vazia, Comentario, Secao, Chave, Invalida };
    TTipo Tipo = Vazia;
    QString Nome;
    QString Valor;
};

// The first character after trimming decides the kind, so ';' opens a comment only at the start of
// a line: "a=1;x" is a key whose value is "1;x".
TLinha Classificar(const QString &ALinha)
{
    TLinha R;
    const QString T = Trim(ALinha);
    if (T.isEmpty())
        return R;
    if (T.front() == u';') {
        R.Tipo = TLinha::Comentario;
        return R;
    }
    if (T.front() == u'[') {
        // The last ']' closes the header: "[a]b]" names the section "a]b", "[a] x" names "a", and
        // "[]" gives an empty name.
        const qsizetype Fecha = T.lastIndexOf(u']');
        if (Fecha < 0) {
            // An unclosed header is neither a section nor a key: skipping it keeps
            // the keys after it out of a section nobody named.
            R.Tipo = TLinha::Invalida;
            return R;
        }
        R.Tipo = TLinha::Secao;
        R.Nome = Trim(T.mid(1, Fecha - 1));
        return R;
    }
    R.Tipo = TLinha::Chave;
    // Splits at the first '=', so "a=b=c" is the key "a" with the value "b=c". A line without '='
    // is still a key, with an empty value.
    const qsizetype Igual = T.indexOf(u'=');
    if (Igual < 0) {
        R.Nome = T;
    } else {
        R.Nome = Trim(T.left(Igual));
        R.Valor = Trim(T.mid(Igual + 1));
    }
    return R;
}

bool MesmoNome(const QString &A, const QString &B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// Removes one pair of quotes, and only when both ends carry the same one. The size test keeps a
// lone quote character from serving as both ends.
QString SemAspas(const QString &AValor)
{
    if (AValor.size() >= 2) {
        const QChar C = AValor.front();
        if ((C == u'"' || C == u'\'') && AValor.back() == C)
            return AValor.mid(1, AValor.size() - 2);
    }
    return AValor;
}

// Splits at CR, LF or CR LF and keeps empty lines between breaks. A final break adds no empty
// line, so loading and saving again through Bytes does not lengthen the file.
QStringList DividirLinhas(const QString &ATexto)
{
    QStringList R;
    const qsizetype N = ATexto.size();
    qsizetype Inicio = 0;
    for (qsizetype I = 0; I < N; ++I) {
        const QChar C = ATexto.at(I);
        if (C != u'\r' && C != u'\n')
            continue;
        R << ATexto.mid(Inicio, I - Inicio);
        // CR LF is one break: without this step the LF would count as a second one and add an
        // empty line.
        if (C == u'\r' && I + 1 < N && ATexto.at(I + 1) == u'\n')
            ++I;
        Inicio = I + 1;
    }
    if (Inicio < N)
        R << ATexto.mid(Inicio);
    return R;
}

// Integers as Windows and Delphi read them: optional sign, decimal, "0x" or "$" hex.
bool LerInteiro(const QString &S, int &AValor)
{
    qsizetype I = 0;
    bool Negativo = false;
    if (I < S.size() && (S.at(I) == u'-' || S.at(I) == u'+')) {
        Negativo = S.at(I) == u'-';
        ++I;
    }
    int Base = 10;
    // The size test asks for something after the prefix. A bare "0x" is therefore tried as decimal
    // and fails at the 'x'.
    if (S.mid(I, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0 && S.size() > I + 2) {
        Base = 16;
        I += 2;
    } else if (I < S.size() && S.at(I) == u'$') {
        Base = 16;
        ++I;
    }
    // Empty text, a lone sign and a lone "$" all end here.
    if (I >= S.size())
        return false;
    quint64 Acumulado = 0;
    for (; I < S.size(); ++I) {
        const char16_t U = S.at(I).unicode();
        int D = -1;
        if (U >= u'0' && U <= u'9')
            D = U - u'0';
        else if (U >= u'a' && U <= u'f')
            D = U - u'a' + 10;
        else if (U >= u'A' && U <= u'F')
            D = U - u'A' + 10;
        // Letters a to f get digit values from 10 up, so in decimal the base test is what refuses
        // them.
        if (D < 0 || D >= Base)
            return false;
        Acumulado = Acumulado * quint64(Base) + quint64(D);
        // Tested after each digit, so the accumulator holds at most 32 bits before the next
        // multiplication and cannot wrap, however long the text is.
        if (Acumulado > 0xFFFFFFFFull)
            return false;
    }
    if (Base == 16) {
        // Hex spells the 32 bits: "0xFFFFFFFF" is -1, as in Delphi.
        const quint32 Bits = quint32(Acumulado);
        // Unsigned negation wraps modulo 2^32, so "-$1" gives 0xFFFFFFFF, which is -1, and
        // "-$80000000" gives the lowest int without signed overflow.
        AValor = qint32(Negativo ? 0u - Bits : Bits);
        return true;
    }
    // The sign is applied in 64 bits before the range test, so "-2147483648" is accepted while
    // "2147483648" is refused.
    const qint64 V = Negativo ? -qint64(Acumulado) : qint64(Acumulado);
    if (V < INT32_MIN || V > INT32_MAX)
        return false;
    AValor = int(V);
    return true;
}

// Refuses what would end the name early when Classificar reads the line back. '=' may stand in a
// section name and ']' in a key name, because neither ends that kind of name.
void ValidarNome(const QString &ANome, bool ASecao)
{
    for (const QChar C : ANome) {
        if (C == u'\r' || C == u'\n' || (ASecao && C == u']') || (!ASecao && C == u'='))
            throw EArgumentException(
                QStringLiteral("Invalid INI %1 name \"%2\"").arg(ASecao ? QStringLiteral("section") : QStringLiteral("key"), ANome));
    }
}

} // namespace

// ---- TIniConteudo

void TIniConteudo::Carregar(const QByteArray &ABytes)
{
    QString Texto;
    // The byte-order mark picks the encoding and is cut off before decoding. FCodificacao
    // remembers the choice so that Bytes writes the file back the same way. Bytes without a mark
    // are taken as Windows-1252, even if they would also be valid UTF-8.
    if (ABytes.startsWith("\xEF\xBB\xBF")) {
        FCodificacao = TCodificacao::UTF8;
        Texto = QString::fromUtf8(ABytes.mid(3));
    } else if (ABytes.startsWith("\xFF\xFE")) {
        FCodificacao = TCodificacao::UTF16LE;
        QStringDecoder D(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        Texto = D.decode(ABytes.mid(2));
    } else {
        FCodificacao = TCodificacao::ANSI;
        Texto = FromWindows1252(ABytes);
    }
    FLinhas = DividirLinhas(Texto);
}

// Each line gets CR LF, the last one included, whatever breaks the loaded file used. With no lines
// the result is empty, or just the mark for the two Unicode encodings.
QByteArray TIniConteudo::Bytes() const
{
    QString Texto;
    for (const QString &L : FLinhas) {
        Texto += L;
        Texto += QStringLiteral("\r\n");
    }
    switch (FCodificacao) {
    case TCodificacao::UTF8:
        return QByteArray("\xEF\xBB\xBF") + Texto.toUtf8();
    case TCodificacao::UTF16LE: {
        // Without the WriteBom flag the encoder emits no mark of its own, so the two bytes are put
        // in front by hand.
        QStringEncoder E(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless);
        return QByteArray("\xFF\xFE") + QByteArray(E.encode(Texto));
    }
    case TCodificacao::ANSI:
        break;
    }
    return ToWindows1252(Texto);
}

// Takes the first header with this name and runs to the next header of whatever name, or to the
// end. For the lines "[A]", "x=1", "[B]", looking up A gives AInicio 0 and AFim 2. An unclosed
// header does not end the range. On false both outputs keep their old values.
bool TIniConteudo::AcharSecao(const QString &ASecao, int &AInicio, int &AFim) const
{
    const int N = int(FLinhas.size());
    for (int I = 0; I < N; ++I) {
        const TLinha L = Classificar(FLinhas.at(I));
        if (L.Tipo != TLinha::Secao || !MesmoNome(L.Nome, ASecao))
            continue;
        AInicio = I;
        AFim = I + 1;
        while (AFim < N && Classificar(FLinhas.at(AFim)).Tipo != TLinha::Secao)
            ++AFim;
        return true;
    }
    return false;
}

// Starts below the header and returns an index into FLinhas, not an offset in the section, so
// callers can edit or remove that line directly.
int TIniConteudo::AcharChave(int AInicio, int AFim, const QString &AChave) const
{
    for (int I = AInicio + 1; I < AFim; ++I) {
        const TLinha L = Classificar(FLinhas.at(I));
        if (L.Tipo == TLinha::Chave && MesmoNome(L.Nome, AChave))
            return I;
    }
    return -1;
}

// AValor is written only on success. A key with an empty value returns true, which is how callers
// tell it from a missing key.
bool TIniConteudo::Ler(const QString &ASecao, const QString &AChave, QString &AValor) const
{
    int Inicio = 0, Fim = 0;
    if (!AcharSecao(ASecao, Inicio, Fim))
        return false;
    const int I = AcharChave(Inicio, Fim, AChave);
    if (I < 0)
        return false;
    AValor = SemAspas(Classificar(FLinhas.at(I)).Valor);
    return true;
}

bool TIniConteudo::TemSecao(const QString &ASecao) const
{
    int Inicio = 0, Fim = 0;
    return AcharSecao(ASecao, Inicio, Fim);
}

// Names come in file order and in the file's spelling. A missing section gives the same empty list
// as a section without keys.
QStringList TIniConteudo::Chaves(const QString &ASecao) const
{
    QStringList R;
    int Inicio = 0, Fim = 0;
    if (!AcharSecao(ASecao, Inicio, Fim))
        return R;
    for (int I = Inicio + 1; I < Fim; ++I) {
        const TLinha L = Classificar(FLinhas.at(I));
        if (L.Tipo != TLinha::Chave)
            continue;
        // A repeated key is one key: the first one, which reads win.
        bool Repetida = false;
        for (const QString &K : R)
            Repetida = Repetida || MesmoNome(K, L.Nome);
        if (!Repetida)
            R << L.Nome;
    }
    return R;
}

QStringList TIniConteudo::Secoes() const
{
    QStringList R;
    for (const QString &Linha : FLinhas) {
        const TLinha L = Classificar(Linha);
        if (L.Tipo != TLinha::Secao)
            continue;
        // A repeated section is listed once, matching AcharSecao, which stops at the first.
        bool Repetida = false;
        for (const QString &S : R)
            Repetida = Repetida || MesmoNome(S, L.Nome);
        if (!Repetida)
            R << L.Nome;
    }
    return R;
}

// Touches one existing line or adds new ones. AValor goes in as given, since trimming and quote
// removal happen on reading. An updated line is rebuilt from its trimmed name, so blanks around
// its '=' disappear.
void TIniConteudo::Escrever(const QString &ASecao, const QString &AChave, const QString &AValor)
{
    int Inicio = 0, Fim = 0;
    if (!AcharSecao(ASecao, Inicio, Fim)) {
        // A blank line sets the new section apart, unless the list is empty or already ends with
        // one.
        if (!FLinhas.isEmpty() && !Trim(FLinhas.back()).isEmpty())
            FLinhas << QString();
        FLinhas << QLatin1Char('[') + ASecao + QLatin1Char(']');
        FLinhas << AChave + QLatin1Char('=') + AValor;
        return;
    }
    const int I = AcharChave(Inicio, Fim, AChave);
    if (I >= 0) {
        // Keep the name as the file spells it.
        FLinhas[I] = Classificar(FLinhas.at(I)).Nome + QLatin1Char('=') + AValor;
        return;
    }
    // After the section's last key, so blank lines and the next section's leading
    // comments stay where they are.
    int Apos = Inicio;
    // Apos starts at the header, so a section without keys gets its first one right below it. For
    // "[A]", "x=1", "", "[B]" the last key is at 1 and the new line goes in at 2, ahead of the
    // blank one.
    for (int K = Inicio + 1; K < Fim; ++K)
        if (Classificar(FLinhas.at(K)).Tipo == TLinha::Chave)
            Apos = K;
    FLinhas.insert(Apos + 1, AChave + QLatin1Char('=') + AValor);
}

// Removes one line, the same first match that Ler reads. The result tells TIniFile::DeleteKey
// whether there is anything to save.
bool TIniConteudo::ApagarChave(const QString &ASecao, const QString &AChave)
{
    int Inicio = 0, Fim = 0;
    if (!AcharSecao(ASecao, Inicio, Fim))
        return false;
    const int I = AcharChave(Inicio, Fim, AChave);
    if (I < 0)
        return false;
    FLinhas.removeAt(I);
    return true;
}

bool TIniConteudo::ApagarSecao(const QString &ASecao)
{
    // Every copy goes: otherwise a later duplicate would surface in its place.
    bool Apagou = false;
    int Inicio = 0, Fim = 0;
    // The range is looked up afresh each round because a removal shifts the lines after it. Each
    // round removes at least the header, so the loop ends.
    while (AcharSecao(ASecao, Inicio, Fim)) {
        FLinhas.remove(Inicio, Fim - Inicio);
        Apagou = true;
    }
    return Apagou;
}

// ---- TCustomIniFile

void TCustomIniFile::ValidarEscrita(const QString &ASection, const QString &AIdent, const QString &AValue)
{
    // Both WriteString versions call this before changing anything, so a refused write leaves
    // lines and file as they were.
    ValidarNome(ASection, true);
    ValidarNome(AIdent, false);
    if (AValue.contains(u'\r') || AValue.contains(u'\n'))
        throw EArgumentException(QStringLiteral("INI value of \"%1\" holds a line break").arg(AIdent));
}

int TCustomIniFile::ReadInteger(const QString &ASection, const QString &AIdent, int ADefault) const
{
    // The empty default makes a missing key and an empty value fail alike in LerInteiro. Success
    // is a separate flag, so a stored 0 is not confused with a failure.
    int V = 0;
    return LerInteiro(ReadString(ASection, AIdent, QString()), V) ? V : ADefault;
}

void TCustomIniFile::WriteInteger(const QString &ASection, const QString &AIdent, int AValue)
{
    WriteString(ASection, AIdent, QString::number(AValue));
}

bool TCustomIniFile::ReadBool(const QString &ASection, const QString &AIdent, bool ADefault) const
{
    // The default travels through ReadInteger as 1 or 0. "2" and "-1" therefore read as true,
    // while text such as "yes" is no integer and gives ADefault.
    return ReadInteger(ASection, AIdent, ADefault ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const QString &ASection, const QString &AIdent, bool AValue)
{
    WriteString(ASection, AIdent, AValue ? QStringLiteral("1") : QStringLiteral("0"));
}

double TCustomIniFile::ReadFloat(const QString &ASection, const QString &AIdent, double ADefault) const
{
    // An empty string stands for a missing key and gives ADefault unparsed. The result goes to a
    // local first, so whatever a failed parse leaves there does not reach the caller. The date and
    // time readers below follow the same pattern.
    const QString S = ReadString(ASection, AIdent, QString());
    double V = 0;
    return (!S.isEmpty() && TryStrToFloat(S, V)) ? V : ADefault;
}

void TCustomIniFile::WriteFloat(const QString &ASection, const QString &AIdent, double AValue)
{
    WriteString(ASection, AIdent, FloatToStr(AValue));
}

TDateTime TCustomIniFile::ReadDate(const QString &ASection, const QString &AIdent, TDateTime ADefault) const
{
    const QString S = ReadString(ASection, AIdent, QString());
    TDateTime V = 0;
    return (!S.isEmpty() && TryStrToDate(S, V)) ? V : ADefault;
}

void TCustomIniFile::WriteDate(const QString &ASection, const QString &AIdent, TDateTime AValue)
{
    WriteString(ASection, AIdent, DateToStr(AValue));
}

TDateTime TCustomIniFile::ReadDateTime(const QString &ASection, const QString &AIdent, TDateTime ADefault) const
{
    const QString S = ReadString(ASection, AIdent, QString());
    TDateTime V = 0;
    return (!S.isEmpty() && TryStrToDateTime(S, V)) ? V : ADefault;
}

void TCustomIniFile::WriteDateTime(const QString &ASection, const QString &AIdent, TDateTime AValue)
{
    WriteString(ASection, AIdent, DateTimeToStr(AValue));
}

TDateTime TCustomIniFile::ReadTime(const QString &ASection, const QString &AIdent, TDateTime ADefault) const
{
    const QString S = ReadString(ASection, AIdent, QString());
    TDateTime V = 0;
    return (!S.isEmpty() && TryStrToTime(S, V)) ? V : ADefault;
}

void TCustomIniFile::WriteTime(const QString &ASection, const QString &AIdent, TDateTime AValue)
{
    WriteString(ASection, AIdent, TimeToStr(AValue));
}

bool TCustomIniFile::SectionExists(const QString &ASection) const
{
    // Goes through a protected virtual, so TIniFile answers from the file and TMemIniFile from
    // memory.
    return TemSecao(ASection);
}

bool TCustomIniFile::ValueExists(const QString &ASection, const QString &AIdent) const
{
    return TemChave(ASection, AIdent);
}

void TCustomIniFile::ReadSectionValues(const QString &ASection, TStringList &AStrings) const
{
    // Collects the key names first and then fetches each value by its own ReadString. On a
    // TIniFile a section with 3 distinct keys therefore reads the file 4 times.
    TStringList Chaves;
    ReadSection(ASection, Chaves);
    AStrings.BeginUpdate();
    AStrings.Clear();
    for (int I = 0; I < Chaves.Count(); ++I)
        AStrings.Add(Chaves[I] + QLatin1Char('=') + ReadString(ASection, Chaves[I], QString()));
    AStrings.EndUpdate();
}

// ---- TIniFile

TIniConteudo TIniFile::Carregar() const
{
    // A failed open is no error here: the content stays empty with the ANSI default, so a file
    // created by the first write is Windows-1252 without a mark.
    TIniConteudo C;
    QFile F(FileName());
    if (F.open(QIODevice::ReadOnly))
        C.Carregar(F.readAll());
    return C;
}

void TIniFile::Salvar(const TIniConteudo &AConteudo)
{
    // The bytes are complete before GravarBytes opens the file, which matters because opening
    // truncates it.
    GravarBytes(AConteudo.Bytes());
}

QString TIniFile::ReadString(const QString &ASection, const QString &AIdent, const QString &ADefault) const
{
    QString V;
    return Carregar().Ler(ASection, AIdent, V) ? V : ADefault;
}

void TIniFile::WriteString(const QString &ASection, const QString &AIdent, const QString &AValue)
{
    ValidarEscrita(ASection, AIdent, AValue);
    // The file is loaded anew before the change, so lines other processes saved since this
    // object's last call are kept.
    TIniConteudo C = Carregar();
    C.Escrever(ASection, AIdent, AValue);
    Salvar(C);
}

void TIniFile::ReadSection(const QString &ASection, TStringList &AStrings) const
{
    AStrings.BeginUpdate();
    AStrings.Clear();
    // Chaves returns its list by value, so the list outlives the temporary content it came from. A
    // reference into that content would dangle in this loop.
    for (const QString &K : Carregar().Chaves(ASection))
        AStrings.Add(K);
    AStrings.EndUpdate();
}

void TIniFile::ReadSections(TStringList &AStrings) const
{
    AStrings.BeginUpdate();
    AStrings.Clear();
    for (const QString &S : Carregar().Secoes())
        AStrings.Add(S);
    AStrings.EndUpdate();
}

void TIniFile::EraseSection(const QString &ASection)
{
    TIniConteudo C = Carregar();
    // Saves only when something was removed, so erasing a missing section neither rewrites nor
    // creates the file.
    if (C.ApagarSecao(ASection))
        Salvar(C);
}

void TIniFile::DeleteKey(const QString &ASection, const QString &AIdent)
{
    TIniConteudo C = Carregar();
    if (C.ApagarChave(ASection, AIdent))
        Salvar(C);
}

bool TIniFile::TemSecao(const QString &ASection) const
{
    return Carregar().TemSecao(ASection);
}

bool TIniFile::TemChave(const QString &ASection, const QString &AIdent) const
{
    // The value itself is dropped: a key with an empty value still exists.
    QString V;
    return Carregar().Ler(ASection, AIdent, V);
}

void TCustomIniFile::GravarBytes(const QByteArray &ABytes) const
{
    QFile F(FileName());
    // With FSomenteDono these permissions are used twice: open applies them to a file it creates,
    // and setPermissions covers one that already existed.
    const QFileDevice::Permissions lDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    bool lOk = FSomenteDono ? F.open(QIODevice::WriteOnly | QIODevice::Truncate, lDono)
                            : F.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // An existing file is emptied and narrowed before the secrets land in it.
    if (lOk && FSomenteDono)
        lOk = F.setPermissions(lDono);
    // write may only fill QFile's buffer, so flush belongs to the test: a full disk can show up
    // there first.
    if (!lOk || F.write(ABytes) != ABytes.size() || !F.flush())
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(FileName()));
}

// ---- TMemIniFile

TMemIniFile::TMemIniFile(const QString &AFileName) : TCustomIniFile(AFileName)
{
    // A nameless file is only a store in memory: nothing to read.
    if (AFileName.isEmpty())
        return;
    // A file that cannot be opened leaves FConteudo empty without raising, and UpdateFile can
    // create it later.
    QFile F(AFileName);
    if (F.open(QIODevice::ReadOnly))
        FConteudo.Carregar(F.readAll());
}

QString TMemIniFile::ReadString(const QString &ASection, const QString &AIdent, const QString &ADefault) const
{
    QString V;
    return FConteudo.Ler(ASection, AIdent, V) ? V : ADefault;
}

void TMemIniFile::WriteString(const QString &ASection, const QString &AIdent, const QString &AValue)
{
    // Checked even though nothing reaches the disk yet, since the line is kept as text and
    // classified again on the next read.
    ValidarEscrita(ASection, AIdent, AValue);
    FConteudo.Escrever(ASection, AIdent, AValue);
}

void TMemIniFile::ReadSection(const QString &ASection, TStringList &AStrings) const
{
    AStrings.BeginUpdate();
    AStrings.Clear();
    for (const QString &K : FConteudo.Chaves(ASection))
        AStrings.Add(K);
    AStrings.EndUpdate();
}

void TMemIniFile::ReadSections(TStringList &AStrings) const
{
    AStrings.BeginUpdate();
    AStrings.Clear();
    for (const QString &S : FConteudo.Secoes())
        AStrings.Add(S);
    AStrings.EndUpdate();
}

void TMemIniFile::EraseSection(const QString &ASection)
{
    // The result is ignored because nothing is saved here; the removal waits for UpdateFile.
    FConteudo.ApagarSecao(ASection);
}

void TMemIniFile::DeleteKey(const QString &ASection, const QString &AIdent)
{
    FConteudo.ApagarChave(ASection, AIdent);
}

void TMemIniFile::UpdateFile()
{
    // Writes the whole content, changed or not, in the encoding found when it was loaded. A store
    // without a name has no file to open, so the call raises EIniFileException.
    GravarBytes(FConteudo.Bytes());
}

void TMemIniFile::GetStrings(TStringList &AStrings) const
{
    // Assigning from a QStringList keeps the target's own settings, so a sorted target reorders
    // the lines.
    AStrings.Assign(FConteudo.Linhas());
}

void TMemIniFile::SetStrings(const TStringList &AStrings)
{
    // Replaces the lines only. The encoding found at load stays and is used by the next
    // UpdateFile.
    FConteudo.SetLinhas(AStrings.ToStringList());
}

bool TMemIniFile::TemSecao(const QString &ASection) const
{
    return FConteudo.TemSecao(ASection);
}

bool TMemIniFile::TemChave(const QString &ASection, const QString &AIdent) const
{
    QString V;
    return FConteudo.Ler(ASection, AIdent, V);
}
