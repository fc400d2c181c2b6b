#pragma once
#include <QString>
#include <nlohmann/json.hpp>

class TAbsDataBase;

// The stored field layout of one screen (SYS_MANIPULA_CAMPOS): a JSON array of
// one object per control. Objects keep their key order and the keys this
// program does not know, so a layout written by another version survives a
// rewrite here.
using TLayoutJson = nlohmann::ordered_json;

class TLayoutCamposDocumento {
public:
    TLayoutCamposDocumento() = delete;

    // Whether the screen has a stored layout. The identifiers are read once per
    // connection; the layouts this process writes or deletes keep the set
    // current, so a screen opened later sees them in the same run.
    static bool Armazenado(TAbsDataBase *pBase, const QString &pIdentificador);
    // The screen's layout, an empty array when none is stored. A text that is
    // not JSON is refused with TExceptionValidacao (nothing is applied, and it is
    // never overwritten by an empty layout).
    static TLayoutJson Ler(TAbsDataBase *pBase, const QString &pIdentificador);
    static void Gravar(TAbsDataBase *pBase, const QString &pIdentificador, const TLayoutJson &pDocumento);
    static void Excluir(TAbsDataBase *pBase, const QString &pIdentificador);

    // The text as stored: an array, indented.
    static TLayoutJson Analisar(const QString &pTexto);
    static QString Texto(const TLayoutJson &pDocumento);

    // The first object whose NOME is pNome, or null.
    static TLayoutJson *Elemento(TLayoutJson &pDocumento, const QString &pNome);
    static const TLayoutJson *Elemento(const TLayoutJson &pDocumento, const QString &pNome);
    // A key read as its type: false when missing or of another type.
    static bool Inteiro(const TLayoutJson &pElemento, const char *pChave, int &pValor);
    static bool Logico(const TLayoutJson &pElemento, const char *pChave, bool &pValor);
    static QString Texto(const TLayoutJson &pElemento, const char *pChave);
};
