// Reads an IFC file with web-ifc and prints what the tests compare, as one JSON object:
// the schema, the count of instances per entity type, the names of rooted entities,
// the relations, and the bounds and colours of every product's meshes in metres with z up.
// Usage: node letturawebifc.js <folder holding node_modules/web-ifc> <file.ifc>
'use strict';
const fs = require('fs');
const path = require('path');

const kSegno = '@@letturawebifc@@';

async function main() {
    const [cartella, file] = process.argv.slice(2);
    const WebIFC = require(path.join(cartella, 'node_modules', 'web-ifc', 'web-ifc-api-node.js'));
    const nomeDelCodice = new Map();
    for (const [nome, valore] of Object.entries(WebIFC)) {
        if (/^IFC[A-Z0-9]+$/.test(nome) && typeof valore === 'number')
            nomeDelCodice.set(valore, nome);
    }

    const api = new WebIFC.IfcAPI();
    await api.Init();
    const modello = api.OpenModel(new Uint8Array(fs.readFileSync(file)), { COORDINATE_TO_ORIGIN: false });
    const risultato = { schema: api.GetModelSchema(modello), conteggi: {}, nomi: [], relazioni: [], prodotti: [] };

    const tipoDi = new Map();
    const righe = api.GetAllLines(modello);
    for (let i = 0; i < righe.size(); ++i) {
        const id = righe.get(i);
        const tipo = nomeDelCodice.get(api.GetLineType(modello, id)) || 'SCONOSCIUTO';
        tipoDi.set(id, tipo);
        risultato.conteggi[tipo] = (risultato.conteggi[tipo] || 0) + 1;
    }
    const riferimento = (v) => (v && typeof v === 'object' && 'value' in v ? v.value : v);
    for (const [id, tipo] of tipoDi) {
        const rel = tipo.startsWith('IFCREL');
        const nominato = tipo.startsWith('IFCMATERIAL') || tipo === 'IFCSURFACESTYLE';
        const riga = api.GetLine(modello, id);
        if (!rel && (riga.GlobalId || nominato)) {
            risultato.nomi.push({ id, tipo, nome: riga.Name ? riga.Name.value : null });
            continue;
        }
        if (!rel)
            continue;
        const r = { id, tipo, relativo: null, relati: [] };
        for (const [chiave, valore] of Object.entries(riga)) {
            if (chiave.startsWith('Relating'))
                r.relativo = riferimento(valore);
            else if (chiave.startsWith('Related'))
                r.relati = (Array.isArray(valore) ? valore : [valore]).map(riferimento);
        }
        risultato.relazioni.push(r);
    }

    // web-ifc hands its meshes with y up: (x, y, z) of its frame is (x, z, -y) of the file's.
    api.StreamAllMeshes(modello, (mesh) => {
        const min = [Infinity, Infinity, Infinity];
        const max = [-Infinity, -Infinity, -Infinity];
        let triangoli = 0;
        const colori = [];
        const geometrie = mesh.geometries;
        for (let g = 0; g < geometrie.size(); ++g) {
            const posta = geometrie.get(g);
            const geometria = api.GetGeometry(modello, posta.geometryExpressID);
            const v = api.GetVertexArray(geometria.GetVertexData(), geometria.GetVertexDataSize());
            triangoli += geometria.GetIndexDataSize() / 3;
            // A plan curve (a wall's axis) comes as a geometry without faces: it shows no colour.
            const c = [posta.color.x, posta.color.y, posta.color.z, posta.color.w];
            if (geometria.GetIndexDataSize() > 0 && !colori.some((k) => k.every((x, i) => Math.abs(x - c[i]) < 1e-6)))
                colori.push(c);
            const m = posta.flatTransformation;
            for (let k = 0; k + 5 < v.length; k += 6) {
                const x = m[0] * v[k] + m[4] * v[k + 1] + m[8] * v[k + 2] + m[12];
                const y = m[1] * v[k] + m[5] * v[k + 1] + m[9] * v[k + 2] + m[13];
                const z = m[2] * v[k] + m[6] * v[k + 1] + m[10] * v[k + 2] + m[14];
                const p = [x, -z, y];
                for (let a = 0; a < 3; ++a) {
                    min[a] = Math.min(min[a], p[a]);
                    max[a] = Math.max(max[a], p[a]);
                }
            }
            geometria.delete();
        }
        if (triangoli > 0)
            risultato.prodotti.push({ id: mesh.expressID, tipo: tipoDi.get(mesh.expressID), min, max, triangoli, colori });
    });
    api.CloseModel(modello);
    // web-ifc writes its own complaints to the same output: the result follows a mark.
    process.stdout.write('\n' + kSegno + JSON.stringify(risultato) + '\n');
}

main().catch((e) => {
    process.stderr.write(String(e && e.stack ? e.stack : e) + '\n');
    process.exit(1);
});
