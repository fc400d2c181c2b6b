#pragma once
#include <QString>
#include <QStringList>

#include "DOZuPersistent.h"
#include "TDOZuTipoCampo.h"
#include "Variant.h"

class QIODevice;

// Reads values out of an XML document held as text, by cutting groups with plain substring
// searches: rExtrai makes a group current, rCampo and rAtributo read inside it.
class TLeitor : public TDOZuPersistent {
public:
    TLeitor();

    // A byte-order mark selects UTF-8 or UTF-16; otherwise UTF-8 when the bytes are valid,
    // Windows-1252 when not. Lines are joined by CR LF, one after each line.
    bool CarregarArquivo(const QString &CaminhoArquivo);
    bool CarregarArquivo(QIODevice &Stream);

    QString rExtrai(int nivel, const QString &TagInicio, const QString &TagFim = QString(), int item = 1);
    Variant rCampo(TDOZuTipoCampo Tipo, const QString &TAG, const QString &TAGparada = QString());
    QString rCampoCNPJCPF(const QString &TAGparada = QString());
    Variant rAtributo(const QString &Atributo, const QString &Tag = QString());
    int PosLast(const QString &SubStr, const QString &S) const;
    void GroupStore() { Group.append(Grupo); }
    void GroupRestore(bool ARemoveLast = true);

    QString Arquivo;
    QString Grupo;
    QStringList Nivel;   // level buffers 0 to 10
    QStringList Group;   // saved groups
    bool FloatIsIntString = false;

private:
    // Grupo upper-cased, kept while Grupo holds the same text: a reader asks many fields of one group.
    const QString &GrupoMaiusculo();
    QString FGrupoLido;
    QString FGrupoMaiusculo;
};

// Character references as the text reader decodes them: numeric ones and a fixed table of
// named ones (the Latin-1 accented vowels and C, and a few symbols); others stay as written.
QString DecodificarReferenciasXml(const QString &ATexto);
