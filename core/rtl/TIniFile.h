#pragma once
#include "DateUtils.h"
#include "Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TStringList;

// INI files read and written the way Windows' profile functions do, so files shared
// with the Windows program keep their meaning: section and key names ignore case,
// names and values are trimmed, a value wrapped in matching double or single quotes
// loses them, ';' starts a comment line, and the first matching section and key win.
// A write keeps every other line, comment, order and spelling. Files are Windows-1252
// (UTF-8 or UTF-16 when a byte-order mark says so) with CR LF line ends.

class EIniFileException : public Exception { using Exception::Exception; };

// The lines of one INI file and the profile rules over them.
class TIniConteudo {
public:
    enum class TCodificacao { ANSI, UTF8, UTF16LE };

    void Carregar(const QByteArray &ABytes);
    QByteArray Bytes() const;
    void SetLinhas(const QStringList &ALinhas) { FLinhas = ALinhas; }
    QStringList Linhas() const { return FLinhas; }

    bool Ler(const QString &ASecao, const QString &AChave, QString &AValor) const;
    bool TemSecao(const QString &ASecao) const;
    QStringList Chaves(const QString &ASecao) const;
    QStringList Secoes() const;

    void Escrever(const QString &ASecao, const QString &AChave, const QString &AValor);
    bool ApagarChave(const QString &ASecao, const QString &AChave);
    bool ApagarSecao(const QString &ASecao);

private:
    // Line range [inicio, fim) of the first section so named; inicio is its header.
    bool AcharSecao(const QString &ASecao, int &AInicio, int &AFim) const;
    int AcharChave(int AInicio, int AFim, const QString &AChave) const;

    QStringList FLinhas;
    TCodificacao FCodificacao = TCodificacao::ANSI;
};

class TCustomIniFile {
public:
    explicit TCustomIniFile(const QString &AFileName) : FFileName(AFileName) {}
    virtual ~TCustomIniFile() = default;

    QString FileName() const { return FFileName; }
    // A file holding passwords or certificate data is written readable and writable by its
    // owner only (an existing file is narrowed on the next write).
    bool SomenteDono() const { return FSomenteDono; }
    void SetSomenteDono(bool AValue) { FSomenteDono = AValue; }

    virtual QString ReadString(const QString &ASection, const QString &AIdent, const QString &ADefault) const = 0;
    // Names or values holding a line break (or a name holding '=' or ']') would write
    // lines the next read takes for other keys or sections: raise EArgumentException.
    virtual void WriteString(const QString &ASection, const QString &AIdent, const QString &AValue) = 0;
    virtual void ReadSection(const QString &ASection, TStringList &AStrings) const = 0;
    virtual void ReadSections(TStringList &AStrings) const = 0;
    virtual void EraseSection(const QString &ASection) = 0;
    virtual void DeleteKey(const QString &ASection, const QString &AIdent) = 0;
    virtual void UpdateFile() = 0;

    // "0x" or "$" hex accepted; malformed or out-of-range text gives the default.
    int ReadInteger(const QString &ASection, const QString &AIdent, int ADefault) const;
    void WriteInteger(const QString &ASection, const QString &AIdent, int AValue);
    // "0" is false, any other integer true; anything else gives the default.
    bool ReadBool(const QString &ASection, const QString &AIdent, bool ADefault) const;
    void WriteBool(const QString &ASection, const QString &AIdent, bool AValue);
    // Numbers and dates in the process FormatSettings; malformed text gives the default.
    double ReadFloat(const QString &ASection, const QString &AIdent, double ADefault) const;
    void WriteFloat(const QString &ASection, const QString &AIdent, double AValue);
    TDateTime ReadDate(const QString &ASection, const QString &AIdent, TDateTime ADefault) const;
    void WriteDate(const QString &ASection, const QString &AIdent, TDateTime AValue);
    TDateTime ReadDateTime(const QString &ASection, const QString &AIdent, TDateTime ADefault) const;
    void WriteDateTime(const QString &ASection, const QString &AIdent, TDateTime AValue);
    TDateTime ReadTime(const QString &ASection, const QString &AIdent, TDateTime ADefault) const;
    void WriteTime(const QString &ASection, const QString &AIdent, TDateTime AValue);

    bool SectionExists(const QString &ASection) const;
    bool ValueExists(const QString &ASection, const QString &AIdent) const;
    // "key=value" lines, values read as ReadString reads them.
    void ReadSectionValues(const QString &ASection, TStringList &AStrings) const;

protected:
    static void ValidarEscrita(const QString &ASection, const QString &AIdent, const QString &AValue);
    void GravarBytes(const QByteArray &ABytes) const;
    virtual bool TemSecao(const QString &ASection) const = 0;
    virtual bool TemChave(const QString &ASection, const QString &AIdent) const = 0;

private:
    QString FFileName;
    bool FSomenteDono = false;
};

// Every call goes to the file: reads see other processes' writes, and each write is
// saved at once. A missing file reads as empty and is created by the first write.
class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const QString &AFileName) : TCustomIniFile(AFileName) {}

    QString ReadString(const QString &ASection, const QString &AIdent, const QString &ADefault) const override;
    void WriteString(const QString &ASection, const QString &AIdent, const QString &AValue) override;
    void ReadSection(const QString &ASection, TStringList &AStrings) const override;
    void ReadSections(TStringList &AStrings) const override;
    void EraseSection(const QString &ASection) override;
    void DeleteKey(const QString &ASection, const QString &AIdent) override;
    void UpdateFile() override {}

protected:
    bool TemSecao(const QString &ASection) const override;
    bool TemChave(const QString &ASection, const QString &AIdent) const override;

private:
    TIniConteudo Carregar() const;
    void Salvar(const TIniConteudo &AConteudo);
};

// The file read once into memory; changes reach the disk only through UpdateFile.
class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(const QString &AFileName);

    QString ReadString(const QString &ASection, const QString &AIdent, const QString &ADefault) const override;
    void WriteString(const QString &ASection, const QString &AIdent, const QString &AValue) override;
    void ReadSection(const QString &ASection, TStringList &AStrings) const override;
    void ReadSections(TStringList &AStrings) const override;
    void EraseSection(const QString &ASection) override;
    void DeleteKey(const QString &ASection, const QString &AIdent) override;
    void UpdateFile() override;

    void Clear() { FConteudo.SetLinhas({}); }
    // The file's lines, as they would be written.
    void GetStrings(TStringList &AStrings) const;
    void SetStrings(const TStringList &AStrings);

protected:
    bool TemSecao(const QString &ASection) const override;
    bool TemChave(const QString &ASection, const QString &AIdent) const override;

private:
    TIniConteudo FConteudo;
};
