// A lattice: the image crossed by the lines of a grid of squares and their diagonals.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    vec2 cell = fract(v_texCoord * 8.0) - vec2(0.5);
    float lines = min(min(abs(cell.x), abs(cell.y)), min(abs(cell.x - cell.y), abs(cell.x + cell.y)));
    gl_FragColor = vec4(c.rgb * (0.6 + 0.4 * smoothstep(0.0, 0.06, lines)), c.a);
}
